#include "app/ProgramFlow.h"
#include "hosts/launcher/Launcher.h"
#include "state/Program.h"
#include "storage/SaveDrawing.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ParseLaunchOptions(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "travesi: " << *error << '\n' << UsageText();
        return 2;
    }
    const LaunchOptions& options = std::get<LaunchOptions>(parsed);
    if (options.Help) {
        std::cout << HelpText();
        return 0;
    }
    if (options.Version) {
        std::cout << "travesi " << TRAVESI_VERSION << '\n';
        return 0;
    }
    return Launch(
        options,
        [&options](Machine& pc) {
            Program program(pc);
            program.FullEdition = options.FullEdition;
            RunProgram(program);
        },
        PICTURE_TAG);
}
