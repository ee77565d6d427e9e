#pragma once

#include "hosts/common/HostOptions.h"
#include "platform/Host.h"

// The front ends with libraries of their own (the window's SDL, the terminal's ncurses and
// chafa) are modules, loaded only when chosen: the headless front end and --version start
// without them.

// What each module exports: a new host, or HostStartFailed when it cannot start.
extern "C" [[gnu::visibility("default")]] Host* TravesiMakeFrontEnd(const HostOptions& options);
inline constexpr char FRONT_END_ENTRY[] = "TravesiMakeFrontEnd";
// And beside it, which front end it is and of which build: FrontEndIdentity of its name.
extern "C" [[gnu::visibility("default")]] const char TravesiFrontEndIdentity[];
inline constexpr char FRONT_END_IDENTITY[] = "TravesiFrontEndIdentity";
