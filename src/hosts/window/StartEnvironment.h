#pragma once

#include <filesystem>
#include <optional>
#include <string>

// An environment variable set for a scope, then given back its own value, or unset again: what
// SDL is told through its environment at its start, the program's children (a print command)
// never see. Only while the program has one thread.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Whether libdbus can reach a session bus without starting one: named in
// DBUS_SESSION_BUS_ADDRESS, or a socket at $XDG_RUNTIME_DIR/bus, where libdbus looks next.
bool SessionBusAtHand();

// A folder in the user's cache folder where libX11 may keep the compiled compose table of the
// locale: a start then reads it instead of compiling half a megabyte of text. Made when missing.
std::optional<std::filesystem::path> ComposeCacheFolder();

// The folder, from XCOMPOSECACHE, HOME and XDG_CACHE_HOME as given (nullptr: unset): none where
// libX11 has a cache folder already (the user's XCOMPOSECACHE, or its own ~/.compose-cache,
// which ownCacheFolder tells), nor for root, whose tables libX11 never caches.
std::optional<std::filesystem::path> ComposeCacheFolderFor(const char* chosen, const char* home,
                                                           const char* cacheHome, bool root,
                                                           bool ownCacheFolder);
