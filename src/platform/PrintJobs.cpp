#include "platform/PrintCommand.h"

#include <ostream>

PrintJobs::PrintJobs(std::ostream& errors) : shared_(std::make_shared<Shared>()) {
    shared_->Errors = &errors;
}

PrintJobs::~PrintJobs() {
    const std::lock_guard lock(shared_->Lock);
    shared_->Errors = nullptr;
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
