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

// Counting restarts here, so n is 1 for the next file call, and the name of an earlier struck call
// is forgotten.
void FaultyFileCalls::FailCall(int n, Fault fault) {
    count_ = 0;
    target_ = n;
    fault_ = fault;
    struck_.clear();
}

// A target of 0 never matches, because the count is raised before the comparison; Disarm relies on
// this. With FailCall(3, Fault::NoSpace), two calls go through, the third fails with ENOSPC, and
// the fourth goes through again since the count has passed the target. ShortWrite is no error, so
// it gives false here and the write methods handle it themselves.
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

int FaultyFileCalls::OpenAt(int folder, const char* name, int flags, mode_t mode) {
    return Strikes("open") ? -1 : PosixFileCalls::OpenAt(folder, name, flags, mode);
}

ssize_t FaultyFileCalls::Read(int fd, void* buffer, std::size_t size) {
    return Strikes("read") ? -1 : PosixFileCalls::Read(fd, buffer, size);
}

namespace {

// A short write writes half and reports that half.
template <typename WriteCall>
ssize_t StruckWrite(bool fails, bool shortens, std::size_t size, WriteCall write) {
    if (fails) {
        return -1;
    }
    // Half is rounded down: 5 bytes become 2. A single byte is written whole, as half of it would
    // be 0 bytes.
    return write(shortens && size > 1 ? size / 2 : size);
}

} // namespace

ssize_t FaultyFileCalls::Write(int fd, const void* bytes, std::size_t size) {
    const bool fails = Strikes("write");
    // This has to follow Strikes, which has just raised count_ to this call's number. A one-byte
    // write cannot be shortened, so it leaves Struck empty.
    const bool shortens = count_ == target_ && fault_ == Fault::ShortWrite && size > 1;
    if (shortens) {
        struck_ = "write";
    }
    return StruckWrite(fails, shortens, size,
                       [&](std::size_t part) { return PosixFileCalls::Write(fd, bytes, part); });
}

ssize_t FaultyFileCalls::WriteAt(int fd, const void* bytes, std::size_t size, off_t offset) {
    const bool fails = Strikes("write");
    const bool shortens = count_ == target_ && fault_ == Fault::ShortWrite && size > 1;
    if (shortens) {
        struck_ = "write";
    }
    return StruckWrite(fails, shortens, size, [&](std::size_t part) {
        return PosixFileCalls::WriteAt(fd, bytes, part, offset);
    });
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

int FaultyFileCalls::StatAt(int folder, const char* name, struct stat* status) {
    return Strikes("stat") ? -1 : PosixFileCalls::StatAt(folder, name, status);
}

int FaultyFileCalls::Flock(int fd, int operation) {
    return Strikes("lock") ? -1 : PosixFileCalls::Flock(fd, operation);
}

int FaultyFileCalls::RecordLock(int fd, short type, bool wait) {
    return Strikes("lock") ? -1 : PosixFileCalls::RecordLock(fd, type, wait);
}

int FaultyFileCalls::Close(int fd) {
    if (Strikes("close")) {
        // As on Linux, the descriptor is gone even when close reports an error.
        const int error = errno;
        PosixFileCalls::Close(fd);
        // The real close may change errno, so the injected error is put back for the caller to
        // see.
        errno = error;
        return -1;
    }
    return PosixFileCalls::Close(fd);
}

int FaultyFileCalls::RenameAt(int folder, const char* from, const char* to) {
    return Strikes("rename") ? -1 : PosixFileCalls::RenameAt(folder, from, to);
}

int FaultyFileCalls::UnlinkAt(int folder, const char* name) {
    return Strikes("unlink") ? -1 : PosixFileCalls::UnlinkAt(folder, name);
}

int FaultyFileCalls::Ftruncate(int fd, off_t length) {
    return Strikes("truncate") ? -1 : PosixFileCalls::Ftruncate(fd, length);
}

std::optional<std::vector<std::string>> FaultyFileCalls::ReadFolder(int folder) {
    // Failure is an empty optional here instead of -1, with errno set by Strikes all the same.
    if (Strikes("read folder")) {
        return std::nullopt;
    }
    return PosixFileCalls::ReadFolder(folder);
}
