// Preloaded into the program by the end-to-end tests: a file system that refuses flock with
// ENOLCK, as network file systems often do, and with REFUSED_LOCKS=all record locks too.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <string_view>

namespace {

using FcntlCall = int (*)(int, int, ...);

bool RecordLocksRefused(int command) {
    const char* which = std::getenv("REFUSED_LOCKS");
    const bool lock = command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK ||
                      command == F_OFD_SETLKW;
    return lock && which != nullptr && std::string_view(which) == "all";
}

// The C library's own call, with the one argument every command takes, if any, as a pointer:
// as the C library reads it itself.
int Forward(int fd, int command, va_list arguments) {
    void* argument = va_arg(arguments, void*);
    if (RecordLocksRefused(command)) {
        errno = ENOLCK;
        return -1;
    }
    return reinterpret_cast<FcntlCall>(dlsym(RTLD_NEXT, "fcntl"))(fd, command, argument);
}

} // namespace

extern "C" int flock(int, int) {
    errno = ENOLCK;
    return -1;
}

extern "C" int fcntl(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    const int result = Forward(fd, command, arguments);
    va_end(arguments);
    return result;
}

// The name that programs built with 64-bit file offsets call; the same call on this machine.
extern "C" int fcntl64(int fd, int command, ...) __attribute__((alias("fcntl")));
