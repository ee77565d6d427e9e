#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A print command that notes its PID beside the printed file and waits, so that a test can
// look at what the program handed it.
class PrintCommandProbe {
public:
    // The command is written into folder.
    explicit PrintCommandProbe(const std::filesystem::path& folder);

    const std::filesystem::path& Command() const { return command_; }

    struct Inherited {
        std::vector<std::string> Descriptors; // "N -> what it is open on"
        // The signals ignored and blocked, bit n - 1 for signal n; posix_spawn leaves the two
        // that the C library keeps for its threads (32 and 33) ignored, and a program's own C
        // library takes them back, so they are left out.
        std::uint64_t Ignored = 0, Blocked = 0;
    };
    // Waits up to 20 s for the command to start on a file printed into drive, takes what it
    // was given and ends it; nullopt when none started.
    std::optional<Inherited> Take(const std::filesystem::path& drive) const;

private:
    std::filesystem::path command_;
};
