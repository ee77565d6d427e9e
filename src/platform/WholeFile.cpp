#include "platform/WholeFile.h"

#include "platform/FileSystem.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// While it lives, a write past the file-size limit fails with EFBIG instead of ending the
// process with SIGXFSZ.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, &previous_);
    }
    ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &previous_, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction previous_ {};
};

std::string ErrorText() {
    return std::strerror(errno);
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A FIFO or a device takes the bytes as they come.
std::optional<std::string> WriteInto(const fs::path& path, const FileWriter& write) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (file == nullptr) {
        const std::string reason = ErrorText();
        if (fd >= 0) {
            ::close(fd);
        }
        return reason;
    }
    std::optional<std::string> failure = write(file);
    if (std::fclose(file) != 0 && !failure) {
        failure = ErrorText();
    }
    return failure;
}

} // namespace

std::optional<std::string> WriteWholeFile(const fs::path& path, const FileWriter& write) {
    const FileSizeSignalIgnored ignored;
    struct stat entry {};
    std::error_code error;
    const bool link = ::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode);
    const fs::path target = link ? fs::weakly_canonical(path, error) : path;
    if (error) {
        return error.message();
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        return ErrorText();
    }
    if (exists && (S_ISFIFO(old.st_mode) || S_ISCHR(old.st_mode))) {
        return WriteInto(target, write);
    }
    if (exists && S_ISDIR(old.st_mode)) {
        return "it is a folder";
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return "it is not a file";
    }
    if (exists && IsReadOnly(old)) {
        return "it is read-only";
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return ErrorText();
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        const std::string reason = ErrorText();
        ::close(fd);
        ::unlink(temporary.c_str());
        return reason;
    }
    std::optional<std::string> failure = write(file);
    const auto step = [&](bool done) {
        if (!done && !failure) {
            failure = ErrorText();
        }
    };
    step(std::fflush(file) == 0);
    step(::fchmod(fd, exists ? old.st_mode & 07777 : NewFileMode()) == 0);
    step(::fsync(fd) == 0);
    step(std::fclose(file) == 0);
    if (!failure) {
        step(::rename(temporary.c_str(), target.c_str()) == 0);
    }
    if (failure) {
        ::unlink(temporary.c_str());
    }
    return failure;
}
