#include "hosts/launcher/LaunchOptions.h"

#include "hosts/launcher/BuildFrontEnds.h"
#include "platform/AdapterNumbers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, int>, 9> ADAPTERS{{
    {"cga", CGA},
    {"mcga", MCGA},
    {"ega", EGA},
    {"ega64", EGA64},
    {"egamono", EGA_MONO},
    {"herc", HERCULES},
    {"vga", VGA},
    {"pc3270", PC3270},
    {"none", NO_ADAPTER},
}};

// The build's front ends joined by separator, the last two by lastSeparator ("a, b or c").
std::string FrontEndList(std::string_view separator, std::string_view lastSeparator) {
    const auto names = FrontEndNames();
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            list += i + 1 == names.size() ? lastSeparator : separator;
        }
        list += names[i];
    }
    return list;
}

bool OneOf(std::string_view value, std::initializer_list<std::string_view> choices) {
    for (std::string_view choice : choices) {
        if (value == choice) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<int> AdapterNumber(std::string_view name) {
    for (auto [adapterName, number] : ADAPTERS) {
        if (name == adapterName) {
            return number;
        }
    }
    return std::nullopt;
}

std::variant<LaunchOptions, std::string> ParseLaunchOptions(std::span<const std::string> args) {
    LaunchOptions options;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
            continue;
        }
        if (arg == "--version") {
            options.Version = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        if (!arg.starts_with("--") || equals == std::string::npos) {
            return "unknown option: " + arg;
        }
        const std::string name = arg.substr(2, equals - 2);
        const std::string value = arg.substr(equals + 1);
        if (name == "frontend") {
            const auto names = FrontEndNames();
            if (std::find(names.begin(), names.end(), value) == names.end()) {
                return "--frontend must be " + FrontEndList(", ", " or ") + ": " + value;
            }
            options.Frontend = value;
        } else if (name == "adapter") {
            auto number = AdapterNumber(value);
            if (!number) {
                return "unknown adapter: " + value;
            }
            options.Adapter = *number;
        } else if (name == "edition") {
            if (!OneOf(value, {"demo", "full"})) {
                return "--edition must be demo or full: " + value;
            }
            options.FullEdition = value == "full";
        } else if (name == "keys") {
            options.Keys = value;
        } else if (name == "keys-file") {
            options.KeysFile = value;
        } else if (name == "dump-dir") {
            options.DumpDir = value;
        } else if (name == "drive") {
            if (value.size() < 3 || value[1] != ':' ||
                !std::isalpha(static_cast<unsigned char>(value[0]))) {
                return "--drive must be X:PATH: " + value;
            }
            options.Drives[static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])))] =
                value.substr(2);
        } else if (name == "print-command") {
            options.PrintCommand = value;
        } else if (name == "scale") {
            int scale = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
            if (error != std::errc{} || end != value.data() + value.size() || scale < 1 ||
                scale > 16) {
                return "--scale must be a whole number from 1 to 16: " + value;
            }
            options.Scale = scale;
        } else if (name == "terminal-graphics") {
            if (!OneOf(value, {"auto", "sixel", "symbols"})) {
                return "--terminal-graphics must be auto, sixel or symbols: " + value;
            }
            options.TerminalGraphics = value;
        } else {
            return "unknown option: " + arg;
        }
    }
    if (options.Keys && options.KeysFile) {
        return "--keys and --keys-file cannot be used together";
    }
    return options;
}

std::string HelpText() {
    return "travesi: a teaching program on conic sections, on an emulated PC\n\n" + UsageText() +
           "\n"
           "  --frontend=NAME          the front end; default: a window when a display is there, "
           "else the terminal\n"
           "  --adapter=NAME           the graphics adapter detection finds (default vga; none: "
           "no adapter)\n"
           "  --edition=demo|full      the program's edition, default demo\n"
           "  --keys=SCRIPT            keys typed ahead; the only input of the headless front "
           "end\n"
           "  --keys-file=FILE         the same, read from a file\n"
           "  --dump-dir=DIR           where <dump:NAME> writes screens (default: the current "
           "folder)\n"
           "  --drive=X:PATH           mounts PATH as drive X: (C: is the start folder unless "
           "given)\n"
           "  --print-command=CMD      runs CMD with the printed screen's STAMPA-NNN.png (no "
           "shell)\n"
           "  --scale=N                window: start at N times 720x540 (default: the largest "
           "that fits)\n"
           "  --terminal-graphics=HOW  terminal: auto, sixel or symbols for graphics screens\n"
           "  --help, --version        this text; the version\n"
           "\n"
           "Front ends in this build: " +
           FrontEndList(", ", ", ") +
           ".\n"
           "Exit codes: 0 normal end; 1 fatal (no usable adapter, a front end that cannot start);\n"
           "2 bad options or key script; 3 headless key script used up while the program waits.\n"
           "Key scripts (<Enter>, <F2>, <dump:NAME>, ...) are described in README.md.\n";
}

std::string UsageText() {
    return "usage: travesi [--frontend=" + FrontEndList("|", "|") +
           "]\n"
           "               [--adapter=cga|mcga|ega|ega64|egamono|herc|vga|pc3270|none]\n"
           "               [--edition=demo|full]\n"
           "               [--keys=SCRIPT | --keys-file=FILE] [--dump-dir=DIR]\n"
           "               [--drive=X:PATH]... [--print-command=CMD] [--scale=N]\n"
           "               [--terminal-graphics=auto|sixel|symbols] [--help] [--version]\n";
}
