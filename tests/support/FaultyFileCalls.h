#pragma once

#include "platform/FileCalls.h"

#include <string>

// How the struck call fails. A short write writes half of the bytes and reports that half;
// any other call it meets goes through unharmed.
enum class Fault { NoSpace, InputOutput, AccessDenied, ShortWrite };

std::string NameOf(Fault fault);

// The host's file calls, counted, with the n-th call after FailCall failing once.
class FaultyFileCalls : public PosixFileCalls {
public:
    void FailCall(int n, Fault fault);
    // Counts on without failing.
    void Disarm() { target_ = 0; }

    int Count() const { return count_; }
    // The call that was made to fail, or empty while none was.
    const std::string& Struck() const { return struck_; }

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

private:
    // Counts the call; true when it is the one to fail with an error.
    bool Strikes(const char* call);

    int count_ = 0;
    int target_ = 0;
    Fault fault_ = Fault::InputOutput;
    std::string struck_;
};
