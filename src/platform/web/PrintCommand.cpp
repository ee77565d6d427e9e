// A browser runs no programs of ours: the page shows a printed screen instead.
#include "platform/PrintCommand.h"

void PrintJobs::Run(const std::string& command, const std::filesystem::path&) {
    Tell("travesi: cannot run the print command " + command + " in a browser");
}
