#pragma once

#include "hosts/common/ScriptKeys.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// What the launcher tells a front end.
struct HostOptions {
    KeyScript Script;                      // typed ahead, then live keys
    std::filesystem::path DumpDir;         // for <dump:NAME>
    int Scale = 0;                         // window: 0 = the largest integer multiple that fits
    std::string TerminalGraphics = "auto"; // auto | sixel | symbols
    std::filesystem::path StartDir;        // the C: drive, where screenshots go
    std::string PictureTag; // web: between a saved picture's name and its mode digits
};

// A front end that cannot start; the message is one line for stderr.
struct HostStartFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};
