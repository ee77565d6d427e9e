/*
 * Holds the machine's settings and services, with the current directory as drive C: when the
 * launcher names none.
 */
#include "platform/System.h"

#include <iostream>

namespace {

MachineSettings WithStartDrive(MachineSettings settings) {
    if (!settings.Drives.contains('C')) {
        settings.Drives['C'] = std::filesystem::current_path();
    }
    return settings;
}

} // namespace

// settings_ is declared first and so is ready when files_ and printing_ are built from it.
System::System(const MachineSettings& settings)
    : settings_(WithStartDrive(settings)), files_(settings_.Drives, settings_.Calls),
      printing_(std::cerr, settings_.PrintCommandEnded) {}

void System::Exit(int code) const {
    throw ProgramExit{code};
}

void System::OpenPrinter() {
    printerOpen_ = true;
}
