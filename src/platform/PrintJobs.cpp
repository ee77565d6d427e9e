/*
 * Reports and end notices pass through one locked state, which the destructor empties so that late
 * threads find nothing to call.
 */
#include "platform/PrintCommand.h"

#include <ostream>

PrintJobs::PrintJobs(std::ostream& errors, std::function<void()> ended)
    : shared_(std::make_shared<Shared>()) {
    shared_->Errors = &errors;
    shared_->Ended = std::move(ended);
}

PrintJobs::~PrintJobs() {
    const std::lock_guard lock(shared_->Lock);
    shared_->Errors = nullptr;
    shared_->Ended = nullptr;
}

void PrintJobs::Tell(const std::string& line) {
    shared_->Tell(line);
}

void PrintJobs::Shared::Tell(const std::string& line) {
    const std::lock_guard lock(Lock);
    if (Errors) {
        *Errors << line << '\n' << std::flush;
    }
}

void PrintJobs::Shared::CommandEnded(const std::string& report) {
    const std::lock_guard lock(Lock);
    if (Errors && !report.empty()) {
        *Errors << report << '\n' << std::flush;
    }
    if (Ended) {
        // Runs with Lock held, so the callback must not call Tell, which would wait for the same
        // mutex.
        Ended();
    }
}
