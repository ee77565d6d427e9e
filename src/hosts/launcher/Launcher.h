#pragma once

#include "hosts/launcher/LaunchOptions.h"

#include <functional>
#include <string_view>

struct Machine;

// Runs the program on an emulated PC behind the chosen front end and gives the
// process exit code: 0 normal end, 1 fatal, 2 bad options or script, 3 headless
// script used up while the program waits for a key. pictureTag tells the front ends that
// show the drive's files which of them are saved pictures (see HostOptions).
int Launch(const LaunchOptions& options, const std::function<void(Machine&)>& program,
           std::string_view pictureTag = {});
