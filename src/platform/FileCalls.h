#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

// The host's file calls that the emulated PC's files rest on, one virtual each, so that a
// test can put in calls that fail when it wants them to. Each answers as its POSIX call
// does: -1 (or nullopt) with errno set on failure. Names are taken relative to a folder
// descriptor, so that a path is walked once and no folder can be swapped under a save.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode) = 0;
    virtual int OpenAt(int folder, const char* name, int flags, mode_t mode) = 0;
    virtual ssize_t Read(int fd, void* buffer, std::size_t size) = 0;
    virtual ssize_t Write(int fd, const void* bytes, std::size_t size) = 0;
    virtual ssize_t WriteAt(int fd, const void* bytes, std::size_t size, off_t offset) = 0;
    virtual int Fsync(int fd) = 0;
    virtual int Fchmod(int fd, mode_t mode) = 0;
    virtual int Fstat(int fd, struct stat* status) = 0;
    // The entry itself: a link is never followed.
    virtual int StatAt(int folder, const char* name, struct stat* status) = 0;
    // flock(2): operation LOCK_EX or LOCK_SH, with LOCK_NB not to wait. Interrupted waits
    // are taken up again.
    virtual int Flock(int fd, int operation) = 0;
    // A record lock of the whole file that belongs to the open file, as flock's does (fcntl
    // F_OFD_SETLKW, or F_OFD_SETLK not to wait): type F_WRLCK or F_RDLCK. Network file systems
    // that refuse flock often take these.
    virtual int RecordLock(int fd, short type, bool wait) = 0;
    virtual int Close(int fd) = 0;
    virtual int RenameAt(int folder, const char* from, const char* to) = 0;
    virtual int UnlinkAt(int folder, const char* name) = 0;
    virtual int Ftruncate(int fd, off_t length) = 0;
    // The names in a folder, without "." and "..".
    virtual std::optional<std::vector<std::string>> ReadFolder(int folder) = 0;
};

// The calls as the host's C library makes them.
class PosixFileCalls : public FileCalls {
public:
    int Open(const char* path, int flags, mode_t mode) override;
    int OpenAt(int folder, const char* name, int flags, mode_t mode) override;
    ssize_t Read(int fd, void* buffer, std::size_t size) override;
    ssize_t Write(int fd, const void* bytes, std::size_t size) override;
    ssize_t WriteAt(int fd, const void* bytes, std::size_t size, off_t offset) override;
    int Fsync(int fd) override;
    int Fchmod(int fd, mode_t mode) override;
    int Fstat(int fd, struct stat* status) override;
    int StatAt(int folder, const char* name, struct stat* status) override;
    int Flock(int fd, int operation) override;
    int RecordLock(int fd, short type, bool wait) override;
    int Close(int fd) override;
    int RenameAt(int folder, const char* from, const char* to) override;
    int UnlinkAt(int folder, const char* name) override;
    int Ftruncate(int fd, off_t length) override;
    std::optional<std::vector<std::string>> ReadFolder(int folder) override;
};

// A descriptor that is closed through the calls that opened it, its close error unseen:
// the owner closes it itself where that error matters.
class HeldFile {
public:
    HeldFile(FileCalls& calls, int fd) : calls_(&calls), fd_(fd) {}
    HeldFile(HeldFile&& other) noexcept : calls_(other.calls_), fd_(other.fd_) { other.fd_ = -1; }
    HeldFile& operator=(HeldFile&&) = delete;
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() { Close(); }

    int Fd() const { return fd_; }
    // Closes now; false when close reports an error.
    bool Close();

private:
    FileCalls* calls_;
    int fd_;
};

// A folder's descriptor. Closing a folder loses nothing, so it is closed directly.
class HeldFolder {
public:
    explicit HeldFolder(int fd) : fd_(fd) {}
    HeldFolder(HeldFolder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    HeldFolder& operator=(HeldFolder&&) = delete;
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder();

    int Fd() const { return fd_; }

private:
    int fd_;
};
