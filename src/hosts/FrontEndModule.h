#pragma once

#include "hosts/HostOptions.h"
#include "platform/Host.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

// The front ends with libraries of their own (the window's SDL, the terminal's ncurses and
// chafa) are modules, loaded only when chosen: the headless front end and --version start
// without them.

// What each module exports: a new host, or HostStartFailed when it cannot start.
extern "C" [[gnu::visibility("default")]] Host* TravesiMakeFrontEnd(const HostOptions& options);
inline constexpr char FRONT_END_ENTRY[] = "TravesiMakeFrontEnd";

// Where the module of a front end may be, in the order tried: the module folder (given
// relative to the program's folder), then the program's own folder, as in the build tree.
std::vector<std::filesystem::path> FrontEndModuleCandidates(const std::filesystem::path& programDir,
                                                            const std::filesystem::path& moduleDir,
                                                            std::string_view frontEnd);

// Loads the front end's module from where the program is installed and starts it. Throws
// HostStartFailed, in one line naming the file, when the module is missing or unusable.
std::unique_ptr<Host> LoadFrontEnd(std::string_view frontEnd, const HostOptions& options);
