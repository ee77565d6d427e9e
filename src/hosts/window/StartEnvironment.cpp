#include "hosts/window/StartEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

ScopedVariable::ScopedVariable(std::string name, const std::string& value)
    : name_(std::move(name)) {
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
    std::error_code error;
    return runtimeDir && *runtimeDir &&
           std::filesystem::is_socket(std::filesystem::path(runtimeDir) / "bus", error);
}
