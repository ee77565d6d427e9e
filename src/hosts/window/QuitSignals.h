#pragma once

#include <array>
#include <csignal>
#include <thread>

// Turns SIGINT, SIGTERM and SIGHUP, unless they are ignored, into a quit event that wakes the
// window however long it has been waiting for events. SDL's own handlers only note the signal
// for the next pump, which a window falling asleep may not reach until something else happens.
// Made after the video has started, with SDL told to install no handlers of its own.
// One at a time: a signal handler can only reach what is stored statically.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // What the program ends with after the quit event: as the terminal front end, 128 + the
    // signal for an interrupt or a termination, and 0 for a hang-up or no signal (a closed window).
    int ExitCode() const;

private:
    std::array<int, 2> pipe_{-1, -1}; // the handler writes, the waker reads
    std::thread waker_;
};
