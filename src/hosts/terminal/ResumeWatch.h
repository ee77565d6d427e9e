#pragma once

#include <csignal>

// Notes when the process goes on after a stop (Ctrl-Z, then fg): the terminal was the
// shell's meanwhile, and what it shows of the program must be drawn again. One at a time:
// a signal handler can only reach what is stored statically.
class ResumeWatch {
public:
    ResumeWatch();
    ~ResumeWatch();
    ResumeWatch(const ResumeWatch&) = delete;
    ResumeWatch& operator=(const ResumeWatch&) = delete;

    // Whether the process went on since the last call.
    bool Resumed();

private:
    struct sigaction previous_ {};
};
