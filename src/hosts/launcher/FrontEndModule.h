#pragma once

#include "hosts/common/FrontEndEntry.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

// Where the module of a front end may be, in the order tried: the module folder (given
// relative to the program's folder), then the program's own folder, as in the build tree.
std::vector<std::filesystem::path> FrontEndModuleCandidates(const std::filesystem::path& programDir,
                                                            const std::filesystem::path& moduleDir,
                                                            std::string_view frontEnd);

// Loads the front end's module from where the program is installed and starts it. Throws
// HostStartFailed, in one line naming the file, when the module is missing or unusable.
std::unique_ptr<Host> LoadFrontEnd(std::string_view frontEnd, const HostOptions& options);
