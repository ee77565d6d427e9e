#include "hosts/launcher/FrontEndModule.h"

#include <dlfcn.h>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

std::vector<fs::path> FrontEndModuleCandidates(const fs::path& programDir,
                                               const fs::path& moduleDir,
                                               std::string_view frontEnd) {
    const std::string file = "travesi-" + std::string(frontEnd) + ".so";
    std::vector<fs::path> candidates{(programDir / moduleDir / file).lexically_normal()};
    if (const fs::path beside = (programDir / file).lexically_normal(); beside != candidates[0]) {
        candidates.push_back(beside);
    }
    return candidates;
}

std::unique_ptr<Host> LoadFrontEnd(std::string_view frontEnd, const HostOptions& options) {
    const std::string name(frontEnd);
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        throw HostStartFailed("cannot find the program's folder, where the " + name +
                              " front end is: " + error.message());
    }
    const auto candidates =
        FrontEndModuleCandidates(program.parent_path(), TRAVESI_MODULE_DIR, frontEnd);
    for (const fs::path& candidate : candidates) {
        if (!fs::exists(candidate, error)) {
            continue;
        }
        // Never unloaded: the host's exceptions, and the code that handles them, come from the
        // module.
        void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        void* entry = module ? dlsym(module, FRONT_END_ENTRY) : nullptr;
        if (!entry) {
            throw HostStartFailed("the " + name + " front end cannot be loaded: " + dlerror());
        }
        return std::unique_ptr<Host>(
            reinterpret_cast<decltype(&TravesiMakeFrontEnd)>(entry)(options));
    }
    throw HostStartFailed("the " + name + " front end is missing: there is no " +
                          candidates.front().string());
}
