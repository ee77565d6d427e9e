#pragma once

#include "hosts/common/FrontEndEntry.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// "travesi-window 1.0.0": the module of that front end built with this program.
std::string FrontEndIdentity(std::string_view frontEnd);

// A module that is there but is not to be loaded: in a place that other users can write, of
// another front end or build, or broken. Unlike a missing module it is not passed over for
// another front end.
struct ModuleRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where the module of a front end may be, in the order tried: the module folder (given
// relative to the program's folder), then the program's own folder, as in the build tree.
std::vector<std::filesystem::path> FrontEndModuleCandidates(const std::filesystem::path& programDir,
                                                            const std::filesystem::path& moduleDir,
                                                            std::string_view frontEnd);

// Why the module at that path, with no link in it, is not to be loaded; nothing when it may
// be. It must be a regular file of its folder's owner, root or the user, that only its owner
// can write, in a folder that only its owner and root can write, and every folder above
// that one as well, or else sticky (as /tmp is, where others cannot take one's entries).
std::optional<std::string> DistrustOf(const std::filesystem::path& module);

// Loads the front end's module from where the program is installed and starts it. Throws
// HostStartFailed, in one line naming the file, when the module is missing or cannot be
// loaded, and ModuleRefused when it is not to be.
std::unique_ptr<Host> LoadFrontEnd(std::string_view frontEnd, const HostOptions& options);
