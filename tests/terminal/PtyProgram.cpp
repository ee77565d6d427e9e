/*
 * Starts the program in a child process on a pseudo-terminal and plays the terminal's part from
 * the master side. Everything read is appended to output_ by ReadSome, which WaitFor,
 * ReadUntilQuiet and Wait share, so a position in Output stays valid as a starting point for later
 * searches. The wait status can be collected only once; status_ keeps it, and -1 there means that
 * the program has not been reaped yet.
 */
#include "PtyProgram.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utmp.h>

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Left(Clock::time_point deadline) {
    // Fractions of a millisecond are cut off, so 0.4 ms left counts as 0, and a passed deadline
    // gives 0, never a negative time, which poll would take as waiting forever.
    return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()),
                    std::chrono::milliseconds(0));
}

} // namespace

PtyProgram::PtyProgram(const std::vector<std::string>& args, int columns, int rows,
                       std::string term) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
        throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
    }
    // Read before the fork, while the child cannot have changed the settings yet.
    tcgetattr(slave_, &modeBefore_);
    pid_ = fork();
    if (pid_ == 0) {
        close(master_);
        // Starts a new session with the slave as its controlling terminal and as standard input,
        // output and error. It may close the descriptor it is given, hence the duplicate.
        login_tty(dup(slave_));
        setenv("TERM", term.c_str(), 1);
        unsetenv("TMUX");
        unsetenv("STY");
        const rlimit noCore{0, 0}; // the crash tests leave no core files behind
        setrlimit(RLIMIT_CORE, &noCore);
        std::string program = TRAVESI_BINARY;
        std::vector<char*> argv{program.data()};
        // execv wants writable strings, and these copies stay alive until it replaces the process.
        std::vector<std::string> copies(args);
        for (std::string& arg : copies) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers
        // inherited from the test process.
        _exit(127);
    }
}

PtyProgram::~PtyProgram() {
    // Once reaped, the process number may belong to another process, so it must not be signalled.
    if (pid_ > 0 && status_ == -1) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) {
        close(master_);
    }
    close(slave_);
}

void PtyProgram::Type(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(master_, bytes.data(), bytes.size());
        if (n <= 0) {
            throw std::runtime_error("cannot type into the terminal");
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool PtyProgram::ReadSome(std::chrono::milliseconds timeout) {
    pollfd input{master_, POLLIN, 0};
    if (poll(&input, 1, static_cast<int>(timeout.count())) <= 0) {
        return false;
    }
    char chunk[4096];
    const ssize_t n = read(master_, chunk, sizeof chunk);
    if (n <= 0) {
        // The program has gone: nothing more will come; don't spin on it.
        std::this_thread::sleep_for(timeout);
        return false;
    }
    output_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

bool PtyProgram::WaitFor(std::string_view text, std::size_t from,
                         std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    // The whole output from that position is searched each time, so text split over two reads is
    // found, as is text that had already arrived.
    while (output_.find(text, std::min(from, output_.size())) == std::string::npos) {
        if (Left(deadline).count() == 0) {
            return false;
        }
        ReadSome(Left(deadline));
    }
    return true;
}

std::string PtyProgram::ReadUntilQuiet(std::chrono::milliseconds quiet) {
    const std::size_t from = output_.size();
    // The wait starts anew after each chunk: quiet limits the gap between writes, not the total
    // time.
    while (ReadSome(quiet)) {
    }
    return output_.substr(from);
}

void PtyProgram::Resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &size); // the kernel sends SIGWINCH
}

void PtyProgram::Signal(int signal) {
    kill(pid_, signal);
}

bool PtyProgram::Running() {
    int status = 0;
    if (status_ == -1 && waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
    }
    return status_ == -1;
}

void PtyProgram::HangUp() {
    close(master_);
    // Marks the master as closed, so that Wait stops reading from it and the destructor does not
    // close it again.
    master_ = -1;
}

int PtyProgram::Wait(std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (status_ == -1) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
            // The program's last output may still be in the terminal's buffer after it has ended,
            // so it is drained before returning.
            while (master_ >= 0 && ReadSome(std::chrono::milliseconds(50))) {
            }
            break;
        }
        if (Left(deadline).count() == 0) {
            throw std::runtime_error("the program did not end");
        }
        // Reading goes on during the wait, because a program whose output fills the terminal's
        // buffer would block and never end. After HangUp there is nothing to read, and only the
        // pause remains.
        if (master_ < 0 || !ReadSome(std::chrono::milliseconds(10))) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return status_;
}

termios PtyProgram::ModeNow() const {
    termios mode{};
    tcgetattr(slave_, &mode);
    return mode;
}

bool SameMode(const termios& a, const termios& b) {
    // Compared field by field, as padding bytes in the structure could differ between equal
    // settings; the line speeds are not compared as separate fields.
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}
