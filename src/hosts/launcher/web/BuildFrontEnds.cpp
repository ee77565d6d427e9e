#include "hosts/launcher/BuildFrontEnds.h"

#include "hosts/web/WebHost.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 2> FRONT_ENDS{"web", "headless"};

} // namespace

std::span<const std::string_view> FrontEndNames() {
    return FRONT_ENDS;
}

// The page, named or not; a printed screen opens in the browser.
std::unique_ptr<Host> MakeBuildFrontEnd(std::string_view frontEnd, const HostOptions& options,
                                        MachineSettings& settings) {
    if (!frontEnd.empty() && frontEnd != "web") {
        return nullptr;
    }
    settings.AfterPrint = ShowPrintedScreen;
    return MakeWebHost(options);
}

void FrontEndsEnded(int code) {
    EndPage(code);
}
