#include "hosts/window/QuitSignals.h"

#include <SDL.h>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> QUIT_SIGNALS{SIGINT, SIGTERM, SIGHUP};

// What the handler needs, written before it is installed.
struct SignalState {
    bool Active = false;
    int WriteEnd = -1;
    volatile std::sig_atomic_t Received = 0;
    std::array<struct sigaction, NSIG> Previous{};
};

SignalState state;

void OnQuitSignal(int signal) {
    // Only what is safe in a handler: the waker thread does the rest.
    const int savedErrno = errno;
    if (state.Received == 0) {
        state.Received = signal;
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(state.WriteEnd, &byte, 1);
    errno = savedErrno;
}

// Posts a quit event for each of the handler's bytes, until the pipe is closed.
void Wake(int readEnd) {
    for (;;) {
        char byte = 0;
        const ssize_t got = read(readEnd, &byte, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return;
        }
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

} // namespace

QuitSignals::QuitSignals() {
    if (state.Active) {
        throw std::logic_error("quit signals are taken already");
    }
    // A handler must never block on a full pipe: one byte waiting is wake enough.
    if (pipe2(pipe_.data(), O_CLOEXEC) != 0 || fcntl(pipe_[1], F_SETFL, O_NONBLOCK) != 0) {
        throw std::runtime_error("cannot make a pipe for the quit signals");
    }
    state.WriteEnd = pipe_[1];
    state.Received = 0;
    state.Active = true;
    waker_ = std::thread(Wake, pipe_[0]);
    for (int signal : QUIT_SIGNALS) {
        struct sigaction& previous = state.Previous[static_cast<std::size_t>(signal)];
        sigaction(signal, nullptr, &previous);
        // An ignored signal stays ignored: nohup's hang-up, a background job's interrupt.
        if (previous.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = OnQuitSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

QuitSignals::~QuitSignals() {
    for (int signal : QUIT_SIGNALS) {
        sigaction(signal, &state.Previous[static_cast<std::size_t>(signal)], nullptr);
    }
    close(pipe_[1]);
    waker_.join();
    close(pipe_[0]);
    state.Active = false;
}

int QuitSignals::ExitCode() const {
    const int signal = state.Received;
    return signal == SIGHUP || signal == 0 ? 0 : 128 + signal;
}
