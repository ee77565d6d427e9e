#pragma once

#include "hosts/HostOptions.h"
#include "platform/Host.h"

#include <memory>

// The desktop window front end. Throws HostStartFailed when no window can be opened.
std::unique_ptr<Host> MakeWindowHost(const HostOptions& options);
