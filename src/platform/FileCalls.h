#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

// The host's file calls that the emulated PC's files rest on, one virtual each, so that a
// test can put in calls that fail when it wants them to. Each answers as its POSIX call
// does: -1 (or nullopt) with errno set on failure.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t Read(int fd, void* buffer, std::size_t size) = 0;
    virtual ssize_t Write(int fd, const void* bytes, std::size_t size) = 0;
    virtual int Fsync(int fd) = 0;
    virtual int Fchmod(int fd, mode_t mode) = 0;
    virtual int Fstat(int fd, struct stat* status) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const char* from, const char* to) = 0;
    virtual int Unlink(const char* path) = 0;
    virtual int Truncate(const char* path, off_t length) = 0;
    // The names in a folder, without "." and "..".
    virtual std::optional<std::vector<std::string>> ReadFolder(const char* path) = 0;
};

// The calls as the host's C library makes them.
class PosixFileCalls : public FileCalls {
public:
    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t Read(int fd, void* buffer, std::size_t size) override;
    ssize_t Write(int fd, const void* bytes, std::size_t size) override;
    int Fsync(int fd) override;
    int Fchmod(int fd, mode_t mode) override;
    int Fstat(int fd, struct stat* status) override;
    int Close(int fd) override;
    int Rename(const char* from, const char* to) override;
    int Unlink(const char* path) override;
    int Truncate(const char* path, off_t length) override;
    std::optional<std::vector<std::string>> ReadFolder(const char* path) override;
};
