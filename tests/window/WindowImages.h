#pragma once

#include "hosts/common/ScreenImage.h"
#include "platform/Console.h"

#include <filesystem>
#include <string_view>

// A true-colour PNG as RGB pixels; throws when it cannot be read.
RgbImage ReadRgbPng(const std::filesystem::path& path);

// The screen of a virtual X server, from the file it keeps with -fbdir (32-bit pixels).
RgbImage ReadXwdScreen(const std::filesystem::path& path);

// The text screen a text dump shows: its rows in white on black, the cursor hidden.
Console ConsoleOfDump(std::string_view dump);
