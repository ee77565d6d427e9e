/*
 * Turns SIGCONT into a flag that the handler sets and Resumed() clears, from construction to
 * destruction.
 */
#include "hosts/terminal/ResumeWatch.h"

namespace {

volatile std::sig_atomic_t resumed = 0;

void OnContinue(int) {
    resumed = 1;
}

} // namespace

ResumeWatch::ResumeWatch() {
    resumed = 0;
    struct sigaction action {};
    action.sa_handler = OnContinue;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGCONT, &action, &previous_);
}

ResumeWatch::~ResumeWatch() {
    sigaction(SIGCONT, &previous_, nullptr);
}

bool ResumeWatch::Resumed() {
    if (resumed == 0) {
        return false;
    }
    // Several continues between two calls are reported as one.
    resumed = 0;
    return true;
}
