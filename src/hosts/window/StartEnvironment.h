#pragma once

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
