#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ChildResult {
    bool TimedOut = false;
    std::optional<int> Signal;
    int ExitCode = 0;
    std::string Stderr;
};

// Runs the program with these arguments in the folder, without a shell, its stdout thrown
// away and its stderr kept; killed with its process group when it outlives the limit.
ChildResult RunChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& folder, std::chrono::milliseconds limit);
