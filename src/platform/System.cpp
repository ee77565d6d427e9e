#include "platform/System.h"

System::System(const MachineSettings& settings) : settings_(settings) {
    if (!settings_.Drives.contains('C')) {
        settings_.Drives['C'] = std::filesystem::current_path();
    }
}

void System::Exit(int code) const {
    throw ProgramExit{code};
}

void System::OpenPrinter() {
    printerOpen_ = true;
}
