/*
 * Creates the first file of a numbered series whose name is still free and returns it open,
 * together with its path.
 */
#include "platform/NumberedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

std::variant<NumberedFile, NumberingFailure>
CreateNumberedFile(const std::filesystem::path& folder, long first, long last,
                   const std::function<std::string(long)>& nameOf) {
    for (long number = first; number <= last; ++number) {
        std::filesystem::path path = folder / nameOf(number);
        // O_EXCL makes the test and the creation one step, so two programs cannot take the same
        // number. Only a taken name leads to the next; other errors end the search.
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) {
            continue;
        }
        FileHandle file(fd < 0 ? nullptr : ::fdopen(fd, "wb"));
        if (!file) {
            if (fd >= 0) {
                ::close(fd);
                ::unlink(path.c_str());
            }
            return NumberingFailure::NotCreated;
        }
        return NumberedFile{std::move(file), std::move(path)};
    }
    return NumberingFailure::NoneFree;
}
