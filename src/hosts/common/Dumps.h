#pragma once

#include "platform/Host.h"

#include <filesystem>
#include <string>
#include <string_view>

// The text screen as UTF-8: 25 lines, trailing blanks removed, "\n" after each.
std::string TextDump(const Console& text);
std::string StateJson(const Display& display);

// NAME.txt (text mode) or NAME.png (graphics mode), and NAME.json. Throws
// std::runtime_error naming the file that could not be written.
void WriteDump(const Display& display, const std::filesystem::path& dir, std::string_view name);
