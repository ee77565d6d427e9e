#include "hosts/Launcher.h"

#include "hosts/HostOptions.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Cp437.h"
#include "platform/Machine.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#ifdef TRAVESI_HAS_WINDOW
#include "hosts/window/WindowHost.h"
#endif
#ifdef TRAVESI_HAS_TERMINAL
#include "hosts/terminal/TerminalHost.h"
#endif

namespace {

constexpr int EXIT_FATAL = 1;
constexpr int EXIT_BAD_OPTIONS = 2;
constexpr int EXIT_SCRIPT_EXHAUSTED = 3;

struct LaunchError {
    std::string Message;
    int Code;
};

std::string ScriptText(const LaunchOptions& options) {
    if (options.Keys) {
        return *options.Keys;
    }
    if (!options.KeysFile) {
        return {};
    }
    std::ifstream in(*options.KeysFile, std::ios::binary);
    if (!in) {
        throw LaunchError{"cannot read the key script " + options.KeysFile->string(),
                          EXIT_BAD_OPTIONS};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<ScriptEvent> Script(const LaunchOptions& options) {
    ParsedScript parsed = ParseKeyScript(ScriptText(options));
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        throw LaunchError{error->Message(), EXIT_BAD_OPTIONS};
    }
    return std::get<std::vector<ScriptEvent>>(std::move(parsed));
}

std::map<char, std::filesystem::path> Drives(const LaunchOptions& options) {
    std::map<char, std::filesystem::path> drives = options.Drives;
    drives.try_emplace('C', std::filesystem::current_path());
    for (auto& [letter, path] : drives) {
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            throw LaunchError{std::string("drive ") + letter +
                                  ": is not a folder: " + path.string(),
                              EXIT_BAD_OPTIONS};
        }
        path = std::filesystem::absolute(path);
    }
    return drives;
}

std::string ChosenFrontend(const LaunchOptions& options) {
    if (!options.Frontend.empty()) {
        return options.Frontend;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool hasDisplay = (x11 && *x11) || (wayland && *wayland);
    return hasDisplay ? "window" : "terminal";
}

std::unique_ptr<Host> MakeHost(const std::string& frontend, HostOptions hostOptions) {
    if (frontend == "headless") {
        return std::make_unique<HeadlessHost>(std::move(hostOptions.Script),
                                              std::move(hostOptions.DumpDir));
    }
#ifdef TRAVESI_HAS_WINDOW
    if (frontend == "window") {
        return MakeWindowHost(hostOptions);
    }
#endif
#ifdef TRAVESI_HAS_TERMINAL
    if (frontend == "terminal") {
        return MakeTerminalHost(hostOptions);
    }
#endif
    throw LaunchError{"the " + frontend + " front end is not built yet", EXIT_FATAL};
}

// A program that stops on a fatal condition leaves its reason on the text screen, which a
// window or terminal takes away at once: repeat it on stderr.
void ReportLastWords(const Console& text) {
    for (int row = 1; row <= Console::ROWS; ++row) {
        std::string line = Cp437ToUtf8(text.RowText(row));
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) {
            std::cerr << "travesi: " << line << '\n';
        }
    }
}

} // namespace

int Launch(const LaunchOptions& options, const std::function<void(Machine&)>& program) {
    try {
        MachineSettings settings{options.Adapter, Drives(options), options.PrintCommand};
        std::filesystem::create_directories(options.DumpDir);
        HostOptions hostOptions{Script(options), options.DumpDir, options.Scale,
                                options.TerminalGraphics, settings.Drives.at('C')};
        std::unique_ptr<Host> host = MakeHost(ChosenFrontend(options), std::move(hostOptions));
        Machine machine(*host, settings);
        try {
            program(machine);
        } catch (const ProgramExit& exit) {
            if (exit.Code != 0) {
                ReportLastWords(machine.Con);
            }
            return exit.Code;
        }
        return 0;
    } catch (const LaunchError& error) {
        std::cerr << "travesi: " << error.Message << '\n';
        return error.Code;
    } catch (const HostClosed&) {
        return 0;
    } catch (const ScriptExhausted&) {
        return EXIT_SCRIPT_EXHAUSTED;
    } catch (const HostStartFailed& error) {
        std::cerr << "travesi: " << error.what() << '\n';
        return EXIT_FATAL;
    } catch (const std::exception& error) {
        std::cerr << "travesi: " << error.what() << '\n';
        return EXIT_FATAL;
    }
}
