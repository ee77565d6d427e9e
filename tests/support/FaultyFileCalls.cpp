#include "FaultyFileCalls.h"

#include <cerrno>

std::string NameOf(Fault fault) {
    switch (fault) {
    case Fault::NoSpace:
        return "ENOSPC";
    case Fault::InputOutput:
        return "EIO";
    case Fault::AccessDenied:
        return "EACCES";
    case Fault::ShortWrite:
        return "short write";
    }
    return "?";
}

void FaultyFileCalls::FailCall(int n, Fault fault) {
    count_ = 0;
    target_ = n;
    fault_ = fault;
    struck_.clear();
}

bool FaultyFileCalls::Strikes(const char* call) {
    if (++count_ != target_ || fault_ == Fault::ShortWrite) {
        return false;
    }
    struck_ = call;
    errno = fault_ == Fault::NoSpace ? ENOSPC : fault_ == Fault::AccessDenied ? EACCES : EIO;
    return true;
}

int FaultyFileCalls::Open(const char* path, int flags, mode_t mode) {
    return Strikes("open") ? -1 : PosixFileCalls::Open(path, flags, mode);
}

ssize_t FaultyFileCalls::Read(int fd, void* buffer, std::size_t size) {
    return Strikes("read") ? -1 : PosixFileCalls::Read(fd, buffer, size);
}

ssize_t FaultyFileCalls::Write(int fd, const void* bytes, std::size_t size) {
    if (Strikes("write")) {
        return -1;
    }
    if (count_ == target_ && fault_ == Fault::ShortWrite && size > 1) {
        struck_ = "write";
        return PosixFileCalls::Write(fd, bytes, size / 2);
    }
    return PosixFileCalls::Write(fd, bytes, size);
}

int FaultyFileCalls::Fsync(int fd) {
    return Strikes("fsync") ? -1 : PosixFileCalls::Fsync(fd);
}

int FaultyFileCalls::Fchmod(int fd, mode_t mode) {
    return Strikes("fchmod") ? -1 : PosixFileCalls::Fchmod(fd, mode);
}

int FaultyFileCalls::Fstat(int fd, struct stat* status) {
    return Strikes("fstat") ? -1 : PosixFileCalls::Fstat(fd, status);
}

int FaultyFileCalls::Close(int fd) {
    if (Strikes("close")) {
        // As on Linux, the descriptor is gone even when close reports an error.
        const int error = errno;
        PosixFileCalls::Close(fd);
        errno = error;
        return -1;
    }
    return PosixFileCalls::Close(fd);
}

int FaultyFileCalls::Rename(const char* from, const char* to) {
    return Strikes("rename") ? -1 : PosixFileCalls::Rename(from, to);
}

int FaultyFileCalls::Unlink(const char* path) {
    return Strikes("unlink") ? -1 : PosixFileCalls::Unlink(path);
}

int FaultyFileCalls::Truncate(const char* path, off_t length) {
    return Strikes("truncate") ? -1 : PosixFileCalls::Truncate(path, length);
}

std::optional<std::vector<std::string>> FaultyFileCalls::ReadFolder(const char* path) {
    if (Strikes("read folder")) {
        return std::nullopt;
    }
    return PosixFileCalls::ReadFolder(path);
}
