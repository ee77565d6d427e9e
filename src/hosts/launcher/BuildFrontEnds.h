#pragma once

#include "hosts/common/HostOptions.h"
#include "platform/Host.h"
#include "platform/System.h"

#include <memory>
#include <span>
#include <string_view>

// The front ends of this build beside the headless one: the window and the terminal on the
// desktop, the page in a browser. Each build has a source of its own for them.

// Every front end of the build, headless included, by the names --frontend takes.
std::span<const std::string_view> FrontEndNames();

// The host of the front end named, or of the one the build chooses when none is named, with
// the settings it adds to the machine; nullptr for a name the build has no front end of.
// Throws HostStartFailed when the front end cannot start.
std::unique_ptr<Host> MakeBuildFrontEnd(std::string_view frontEnd, const HostOptions& options,
                                        MachineSettings& settings);

// The program has ended with the exit code, whatever ended it.
void FrontEndsEnded(int code);
