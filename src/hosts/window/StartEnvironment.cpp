/*
 * Prepares the environment in which SDL's video starts: variables set for a scope, a check for a
 * session bus, and a folder for the compose cache. ComposeCacheFolder reads the real environment
 * and leaves the choice to ComposeCacheFolderFor, which touches neither environment nor disk.
 */
#include "hosts/window/StartEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <utility>

ScopedVariable::ScopedVariable(std::string name, const std::string& value)
    : name_(std::move(name)) {
    // The value is copied, because setenv below may invalidate getenv's pointer. A variable set to
    // an empty text still counts as set and is restored as such.
    if (const char* previous = std::getenv(name_.c_str())) {
        previous_ = previous;
    }
    setenv(name_.c_str(), value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
    if (previous_) {
        setenv(name_.c_str(), previous_->c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

bool SessionBusAtHand() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) {
        return true;
    }
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    // With an error code, a missing or unreadable path gives false instead of an exception.
    std::error_code error;
    return runtimeDir && *runtimeDir &&
           std::filesystem::is_socket(std::filesystem::path(runtimeDir) / "bus", error);
}

std::optional<std::filesystem::path> ComposeCacheFolderFor(const char* chosen, const char* home,
                                                           const char* cacheHome, bool root,
                                                           bool ownCacheFolder) {
    if ((chosen && *chosen) || !home || !*home || root || ownCacheFolder) {
        return std::nullopt;
    }
    // A relative XDG_CACHE_HOME is to be ignored.
    const bool cacheHomeUsable = cacheHome && std::filesystem::path(cacheHome).is_absolute();
    // With HOME=/home/u and no usable XDG_CACHE_HOME this gives /home/u/.cache/travesi/compose.
    return (cacheHomeUsable ? std::filesystem::path(cacheHome)
                            : std::filesystem::path(home) / ".cache") /
           "travesi" / "compose";
}

std::optional<std::filesystem::path> ComposeCacheFolder() {
    const char* home = std::getenv("HOME");
    std::error_code error;
    const bool ownCacheFolder =
        home && std::filesystem::exists(std::filesystem::path(home) / ".compose-cache", error);
    const auto folder =
        ComposeCacheFolderFor(std::getenv("XCOMPOSECACHE"), home, std::getenv("XDG_CACHE_HOME"),
                              geteuid() == 0, ownCacheFolder);
    if (!folder) {
        return std::nullopt;
    }
    std::filesystem::create_directories(*folder, error);
    // A folder that already exists is no error. One that cannot be made gives none.
    return error ? std::nullopt : folder;
}
