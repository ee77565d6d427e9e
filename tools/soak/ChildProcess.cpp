/*
 * Starts a program in its own process group, gathers what it writes to stderr through a pipe, and
 * reports how it ended. The strings and the argument array are ready before the fork, so the child
 * only rewires descriptors, changes folder and execs. The parent then works in two phases under
 * one deadline: it reads until the pipe closes, then polls for the exit status. A timeout in
 * either phase leads to the same kill and reap.
 */
#include "soak/ChildProcess.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class Pipe {
public:
    Pipe() {
        // Close-on-exec drops the child's two pipe descriptors at exec; the copy dup2 puts on
        // stderr lacks the flag and survives.
        if (pipe2(ends_.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    int Read() const { return ends_[0]; }
    int Write() const { return ends_[1]; }
    void CloseRead() { Close(ends_[0]); }
    void CloseWrite() { Close(ends_[1]); }

private:
    static void Close(int& end) {
        if (end >= 0) {
            close(end);
            end = -1;
        }
    }
    std::array<int, 2> ends_{-1, -1};
};

// Only async-signal-safe calls between fork and exec: the parent may run other threads.
[[noreturn]] void BecomeChild(const char* program, char* const* argv, const char* folder,
                              int errorEnd) {
    // The child leads a group numbered by its own pid, which lets the parent's kill(-child) reach
    // descendants that stay in it.
    setpgid(0, 0);
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0 || dup2(nothing, STDOUT_FILENO) < 0 ||
        dup2(errorEnd, STDERR_FILENO) < 0 || chdir(folder) != 0) {
        // _exit skips the exit handlers and stdio buffers inherited from the parent. The parent
        // sees 127 as an ordinary exit code.
        _exit(127);
    }
    execv(program, argv);
    _exit(127);
}

} // namespace

ChildResult RunChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& folder, std::chrono::milliseconds limit) {
    const std::string programText = program.string();
    const std::string folderText = folder.string();
    std::vector<std::string> argStorage{programText};
    argStorage.insert(argStorage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStorage) {
        // These pointers refer into argStorage, which must not change from here on.
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    Pipe errors;
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot start " + programText);
    }
    if (child == 0) {
        BecomeChild(programText.c_str(), argv.data(), folderText.c_str(), errors.Write());
    }
    // While the parent held a write end, read would never report end of file.
    errors.CloseWrite();

    ChildResult result;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::array<char, 4096> buffer{};
    for (;;) {
        // The cast truncates, so 0.9 ms left counts as 0 and times out.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.TimedOut = true;
            break;
        }
        pollfd watched{errors.Read(), POLLIN, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            result.TimedOut = true;
            break;
        }
        const ssize_t got = read(errors.Read(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break; // the child has closed its stderr: it has ended, or is about to
        }
        result.Stderr.append(buffer.data(), static_cast<std::size_t>(got));
    }
    int status = 0;
    // Stderr closed does not prove the end: the child is waited for until the same limit.
    while (!result.TimedOut) {
        // WNOHANG gives 0 while the child still runs, which leads to the deadline check and a
        // short sleep.
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            break;
        }
        if (ended < 0 && errno != EINTR) {
            throw std::runtime_error("lost the child " + programText);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            result.TimedOut = true;
        } else {
            usleep(2000);
        }
    }
    if (result.TimedOut) {
        kill(-child, SIGKILL);
        kill(child, SIGKILL); // in case it had not yet made its own group
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // ExitCode is still 0 and Signal empty here, so callers must look at TimedOut first.
        return result;
    }
    if (WIFSIGNALED(status)) {
        result.Signal = WTERMSIG(status);
    } else {
        result.ExitCode = WEXITSTATUS(status);
    }
    return result;
}
