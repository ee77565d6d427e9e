#pragma once

#include <string>
#include <string_view>
#include <termios.h>
#include <vector>

// Puts the terminal back in its normal mode however the process ends. On SIGINT and
// SIGTERM it restores the terminal and exits with 128 + the signal; on any other signal
// that would end the process (SIGSEGV, SIGABRT, SIGALRM, SIGUSR1, SIGPIPE, ...) it
// restores the terminal, then lets the signal take its course. A hang-up is only noted,
// so that the host can end the program cleanly.
// One guard at a time: a signal handler can only reach what is stored statically.
class TerminalGuard {
public:
    // fd: the terminal; normalMode: its settings before the screen started;
    // resetSequence: what puts the terminal's own state (attributes, cursor,
    // alternate screen) back.
    TerminalGuard(int fd, const termios& normalMode, std::string_view resetSequence);
    ~TerminalGuard();
    TerminalGuard(const TerminalGuard&) = delete;
    TerminalGuard& operator=(const TerminalGuard&) = delete;

    bool HangUpSeen() const;

private:
    std::vector<char> alternateStack_; // a stack overflow still reaches the handler
};

// A terminfo string without its "$<...>" padding, which only tputs understands.
std::string WithoutPadding(std::string_view terminfoString);
