#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ToolRun {
    int ExitCode = -1;
    std::string Stdout, Stderr;
};

// A program (found on PATH unless the name has a slash) with these arguments, without a
// shell; its outputs go through files in a temporary folder that is removed again.
ToolRun RunProgram(const std::string& program, const std::vector<std::string>& args);

// travesi-conic from the build.
ToolRun RunConicTool(const std::vector<std::string>& args);

// The files in a folder, by name.
std::vector<std::string> FilesIn(const std::filesystem::path& folder);
