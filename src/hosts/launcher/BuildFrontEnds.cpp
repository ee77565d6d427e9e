#include "hosts/launcher/BuildFrontEnds.h"

#include "hosts/launcher/FrontEndModule.h"

#include <array>
#include <cstdlib>
#include <string>

namespace {

constexpr std::array<std::string_view, 3> FRONT_ENDS{"window", "terminal", "headless"};

bool DisplayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

} // namespace

std::span<const std::string_view> FrontEndNames() {
    return FRONT_ENDS;
}

// Without a front end named, a window when a display is named and opens, else the terminal.
std::unique_ptr<Host> MakeBuildFrontEnd(std::string_view frontEnd, const HostOptions& options,
                                        MachineSettings&) {
    if (frontEnd == "window" || frontEnd == "terminal") {
        return LoadFrontEnd(frontEnd, options);
    }
    if (!frontEnd.empty()) {
        return nullptr;
    }
    if (DisplayNamed()) {
        try {
            return LoadFrontEnd("window", options);
        } catch (const HostStartFailed&) {
            // A display that is named but gone: the terminal will do.
        }
    }
    try {
        return LoadFrontEnd("terminal", options);
    } catch (const HostStartFailed& error) {
        throw HostStartFailed(std::string(error.what()) +
                              "; with no terminal and no display, run it headless: travesi "
                              "--frontend=headless --keys=SCRIPT (see --help)");
    }
}

// The process ends with main's return.
void FrontEndsEnded(int) {}
