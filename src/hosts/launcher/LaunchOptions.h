#pragma once

#include "platform/AdapterNumbers.h"

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

// The command line: options of the emulated machine, and the edition the program runs as.
struct LaunchOptions {
    std::string Frontend; // window | terminal | headless; empty: window when a display is there
    int Adapter = VGA;
    bool FullEdition = false; // --edition=full: every coefficient editable, the elements
    std::optional<std::string> Keys;
    std::optional<std::filesystem::path> KeysFile;
    std::filesystem::path DumpDir = ".";
    std::map<char, std::filesystem::path> Drives;
    std::string PrintCommand;
    int Scale = 0;
    std::string TerminalGraphics = "auto";
    bool Help = false;
    bool Version = false;
};

// The error is the one-line reason; the caller adds the usage.
std::variant<LaunchOptions, std::string> ParseLaunchOptions(std::span<const std::string> args);
std::string UsageText();
// --help: the usage, every option in a line, the front ends of this build, the exit codes.
std::string HelpText();
// Adapter number detection finds for an --adapter name; nullopt for an unknown name.
std::optional<int> AdapterNumber(std::string_view name);
