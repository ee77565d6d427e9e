// Runs a key script through the program as the headless front end does, and at each
// <dump:NAME> also writes NAME.screen.png: the monitor as a window shows it, the cursor in
// its unlit phase. The browser test compares the page's pictures with these.
//
// usage: web_screen_reference --keys=SCRIPT --dump-dir=DIR [--adapter=NAME] [--drive=X:PATH]
//                             [--edition=demo|full]
// Drive C: is the dump folder unless given. Exit code 0 once the script is used up.

#include "app/ProgramFlow.h"
#include "hosts/common/Dumps.h"
#include "hosts/common/ScriptKeys.h"
#include "hosts/launcher/LaunchOptions.h"
#include "platform/Machine.h"
#include "platform/Png.h"
#include "platform/PrintScreen.h"
#include "state/Program.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

struct ScriptUsedUp {};

// Keys from the script only; every dump also gets the picture of the monitor.
class ReferenceHost : public Host {
public:
    ReferenceHost(KeyScript script, std::filesystem::path dumpDir)
        : script_(std::move(script)), dumpDir_(std::move(dumpDir)) {}

    std::uint8_t ReadChar(const Display& display) override {
        while (next_ < script_.size()) {
            const ScriptEvent& event = script_[next_++];
            if (event.What == ScriptEvent::Kind::Key) {
                return event.Code;
            }
            WriteDump(display, dumpDir_, event.DumpName);
            WriteScreen(display, event.DumpName);
        }
        throw ScriptUsedUp{};
    }

    bool KeyWaiting(const Display&) override { return false; }

private:
    void WriteScreen(const Display& display, const std::string& name) const {
        const ScreenPicture picture = PictureOfDisplay(display);
        const std::filesystem::path path = dumpDir_ / (name + ".screen.png");
        if (!WriteIndexedPng(path, picture.Width, picture.Height, picture.Pixels,
                             picture.Palette)) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }

    KeyScript script_;
    std::filesystem::path dumpDir_;
    std::size_t next_ = 0;
};

KeyScript ParsedOrThrow(const std::string& keys) {
    ParsedScript parsed = ParseKeyScript(keys);
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        throw std::invalid_argument(error->Message());
    }
    auto events = std::get<KeyScript>(std::move(parsed));
    // This host's polls always answer "no key"; a script that counts on them would tell
    // another story here than in the front end it is compared with.
    if (std::any_of(events.begin(), events.end(),
                    [](const ScriptEvent& e) { return e.PollsBeforeSeen.has_value(); })) {
        throw std::invalid_argument("<busy:N> is not supported here");
    }
    return events;
}

int Run(const LaunchOptions& options) {
    MachineSettings settings{options.Adapter, options.Drives, options.PrintCommand};
    settings.Drives.try_emplace('C', options.DumpDir);
    for (auto& [letter, path] : settings.Drives) {
        path = std::filesystem::absolute(path);
    }
    std::filesystem::create_directories(options.DumpDir);
    ReferenceHost host(ParsedOrThrow(options.Keys.value_or("")), options.DumpDir);
    Machine machine(host, settings);
    try {
        Program program(machine);
        program.FullEdition = options.FullEdition;
        RunProgram(program);
    } catch (const ProgramExit& exit) {
        return exit.Code;
    } catch (const ScriptUsedUp&) {
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ParseLaunchOptions(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "web_screen_reference: " << *error << '\n';
        return 2;
    }
    try {
        return Run(std::get<LaunchOptions>(parsed));
    } catch (const std::exception& error) {
        std::cerr << "web_screen_reference: " << error.what() << '\n';
        return 1;
    }
}
