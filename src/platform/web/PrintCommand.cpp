// A browser runs no programs of ours: the page shows a printed screen instead.
#include "platform/PrintCommand.h"

#include <ostream>

void RunPrintCommand(const std::string& command, const std::filesystem::path&,
                     std::ostream& errors) {
    errors << "travesi: cannot run the print command " << command << " in a browser\n";
}
