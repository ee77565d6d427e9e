#include "hosts/terminal/TerminalGuard.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr std::array<int, 2> ENDING_SIGNALS{SIGINT, SIGTERM};
// Every other signal whose default action ends the process, but SIGKILL and SIGSTOP, which
// nothing catches, and SIGXFSZ, which the launcher ignores so that a write fails instead;
// the real-time signals follow.
constexpr std::array<int, 18> FATAL_SIGNALS{
    SIGSEGV, SIGABRT, SIGBUS,  SIGFPE,    SIGILL,  SIGQUIT, SIGXCPU,   SIGALRM, SIGUSR1,
    SIGUSR2, SIGPIPE, SIGPROF, SIGVTALRM, SIGTRAP, SIGSYS,  SIGSTKFLT, SIGIO,   SIGPWR};
constexpr std::size_t STACK_BYTES = 64 * 1024;

// What the handlers need, written before they are installed.
struct GuardedTerminal {
    bool Active = false;
    int Fd = -1;
    termios NormalMode{};
    std::array<char, 512> Reset{};
    std::size_t ResetLength = 0;
    volatile std::sig_atomic_t HangUp = 0;
    std::array<struct sigaction, NSIG> Previous{};
};

GuardedTerminal guarded;

void RestoreTerminal() {
    std::size_t written = 0;
    while (written < guarded.ResetLength) {
        const ssize_t n =
            write(guarded.Fd, guarded.Reset.data() + written, guarded.ResetLength - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    tcsetattr(guarded.Fd, TCSANOW, &guarded.NormalMode);
}

void OnEndingSignal(int signal) {
    RestoreTerminal();
    _exit(128 + signal);
}

void OnFatalSignal(int signal) {
    RestoreTerminal();
    // The handler was reset on entry: the signal, raised again, ends the process
    // as it would have without us (a fault re-raises itself on return as well).
    std::raise(signal);
}

void OnHangUp(int) {
    guarded.HangUp = 1;
}

void Install(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &guarded.Previous[static_cast<std::size_t>(signal)]);
}

} // namespace

TerminalGuard::TerminalGuard(int fd, const termios& normalMode, std::string_view resetSequence)
    : alternateStack_(STACK_BYTES) {
    if (guarded.Active) {
        throw std::logic_error("the terminal is guarded already");
    }
    if (resetSequence.size() > guarded.Reset.size()) {
        throw std::length_error("terminal reset sequence too long");
    }
    guarded.Fd = fd;
    guarded.NormalMode = normalMode;
    std::copy(resetSequence.begin(), resetSequence.end(), guarded.Reset.begin());
    guarded.ResetLength = resetSequence.size();
    guarded.HangUp = 0;
    guarded.Active = true;

    stack_t stack{};
    stack.ss_sp = alternateStack_.data();
    stack.ss_size = alternateStack_.size();
    sigaltstack(&stack, nullptr);

    for (int signal : ENDING_SIGNALS) {
        Install(signal, OnEndingSignal, 0);
    }
    for (int signal : FATAL_SIGNALS) {
        Install(signal, OnFatalSignal, SA_RESETHAND | SA_ONSTACK);
    }
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        Install(signal, OnFatalSignal, SA_RESETHAND | SA_ONSTACK);
    }
    // No SA_RESTART: a blocking read returns, and the host sees the hang-up.
    Install(SIGHUP, OnHangUp, 0);
}

TerminalGuard::~TerminalGuard() {
    auto reinstate = [](int signal) {
        sigaction(signal, &guarded.Previous[static_cast<std::size_t>(signal)], nullptr);
    };
    std::ranges::for_each(ENDING_SIGNALS, reinstate);
    std::ranges::for_each(FATAL_SIGNALS, reinstate);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        reinstate(signal);
    }
    reinstate(SIGHUP);
    stack_t none{};
    none.ss_flags = SS_DISABLE;
    sigaltstack(&none, nullptr);
    guarded.Active = false;
}

bool TerminalGuard::HangUpSeen() const {
    return guarded.HangUp != 0;
}

std::string WithoutPadding(std::string_view terminfoString) {
    std::string plain;
    while (!terminfoString.empty()) {
        const std::size_t start = terminfoString.find("$<");
        const std::size_t end =
            start == std::string_view::npos ? start : terminfoString.find('>', start);
        if (end == std::string_view::npos) {
            plain.append(terminfoString);
            break;
        }
        plain.append(terminfoString.substr(0, start));
        terminfoString.remove_prefix(end + 1);
    }
    return plain;
}
