#pragma once

#include "hosts/HostOptions.h"
#include "platform/Host.h"

#include <memory>

// The front end on the terminal the program was started in (ncurses): the text
// screen as 80x25 cells, graphics as sixel images or as braille and block symbols.
// Throws HostStartFailed when there is no usable terminal.
std::unique_ptr<Host> MakeTerminalHost(const HostOptions& options);
