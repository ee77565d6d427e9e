#pragma once

#include "hosts/LaunchOptions.h"

#include <functional>

struct Machine;

// Runs the program on an emulated PC behind the chosen front end and gives the
// process exit code: 0 normal end, 1 fatal, 2 bad options or script, 3 headless
// script used up while the program waits for a key.
int Launch(const LaunchOptions& options, const std::function<void(Machine&)>& program);
