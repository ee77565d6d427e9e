#include "platform/FileCalls.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

int PosixFileCalls::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t PosixFileCalls::Read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t PosixFileCalls::Write(int fd, const void* bytes, std::size_t size) {
    return ::write(fd, bytes, size);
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

int PosixFileCalls::Close(int fd) {
    return ::close(fd);
}

int PosixFileCalls::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int PosixFileCalls::Unlink(const char* path) {
    return ::unlink(path);
}

int PosixFileCalls::Truncate(const char* path, off_t length) {
    return ::truncate(path, length);
}

std::optional<std::vector<std::string>> PosixFileCalls::ReadFolder(const char* path) {
    DIR* folder = ::opendir(path);
    if (folder == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(folder);
        if (entry == nullptr) {
            break;
        }
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    const int readError = errno;
    ::closedir(folder);
    if (readError != 0) {
        errno = readError;
        return std::nullopt;
    }
    return names;
}
