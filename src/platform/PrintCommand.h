#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

// Runs command with path as its one argument (no shell) and waits for it. The command gets no
// keys of ours and does not write over the screen; its error output stays visible. Every
// failure is told on errors.
void RunPrintCommand(const std::string& command, const std::filesystem::path& path,
                     std::ostream& errors);
