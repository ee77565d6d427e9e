#include "platform/FileCalls.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

int PosixFileCalls::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

int PosixFileCalls::OpenAt(int folder, const char* name, int flags, mode_t mode) {
    return ::openat(folder, name, flags, mode);
}

ssize_t PosixFileCalls::Read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t PosixFileCalls::Write(int fd, const void* bytes, std::size_t size) {
    return ::write(fd, bytes, size);
}

ssize_t PosixFileCalls::WriteAt(int fd, const void* bytes, std::size_t size, off_t offset) {
    return ::pwrite(fd, bytes, size, offset);
}

int PosixFileCalls::Fsync(int fd) {
    return ::fsync(fd);
}

int PosixFileCalls::Fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int PosixFileCalls::Fstat(int fd, struct stat* status) {
    return ::fstat(fd, status);
}

int PosixFileCalls::StatAt(int folder, const char* name, struct stat* status) {
    return ::fstatat(folder, name, status, AT_SYMLINK_NOFOLLOW);
}

int PosixFileCalls::Flock(int fd, int operation) {
    int result = 0;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

int PosixFileCalls::RecordLock(int fd, short type, bool wait) {
    struct flock whole {};
    whole.l_type = type;
    whole.l_whence = SEEK_SET; // from the start, length 0: to the end, however long it grows
    int result = 0;
    do {
        result = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &whole);
    } while (result != 0 && errno == EINTR);
    return result;
}

int PosixFileCalls::Close(int fd) {
    return ::close(fd);
}

int PosixFileCalls::RenameAt(int folder, const char* from, const char* to) {
    return ::renameat(folder, from, folder, to);
}

int PosixFileCalls::UnlinkAt(int folder, const char* name) {
    return ::unlinkat(folder, name, 0);
}

int PosixFileCalls::Ftruncate(int fd, off_t length) {
    return ::ftruncate(fd, length);
}

std::optional<std::vector<std::string>> PosixFileCalls::ReadFolder(int folder) {
    // A listing of its own, so that the held descriptor keeps its place untouched.
    const int own = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = own < 0 ? nullptr : ::fdopendir(own);
    if (listing == nullptr) {
        if (own >= 0) {
            ::close(own);
        }
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (;;) {
        // readdir returns null both at the end and on an error; only errno, cleared before each
        // call, tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) {
            break;
        }
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    // Kept before closedir, which may change errno itself.
    const int readError = errno;
    ::closedir(listing);
    if (readError != 0) {
        errno = readError;
        return std::nullopt;
    }
    return names;
}

bool HeldFile::Close() {
    if (fd_ < 0) {
        return true;
    }
    const int fd = fd_;
    // Forgotten before the call, so that the destructor cannot close the number again once another
    // open has reused it.
    fd_ = -1;
    return calls_->Close(fd) == 0;
}

HeldFolder::~HeldFolder() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}
