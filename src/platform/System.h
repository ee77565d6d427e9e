#pragma once

#include "platform/AdapterNumbers.h"
#include "platform/FileSystem.h"
#include "platform/PrintCommand.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

// How the emulated PC is set up by the launcher. The program sees it only through the
// machine: detection finds the adapter.
struct MachineSettings {
    int Adapter = VGA;                            // what graphics detection finds; 0: none
    std::map<char, std::filesystem::path> Drives; // 'C' is the start directory
    std::string PrintCommand;                     // run with the printed file's path
    std::shared_ptr<FileCalls> Calls = nullptr;   // the drives' file calls; none: the host's
    // The front end's own step once a screen is printed (the page opens the picture).
    std::function<void(const std::filesystem::path&)> AfterPrint = nullptr;
    // Called, from any thread, when a print command has ended.
    std::function<void()> PrintCommandEnded = nullptr;
};

// Raised by System::Exit; the launcher ends the process with Code.
struct ProgramExit {
    int Code = 0;
};

// The operating-system services of the emulated PC.
class System {
public:
    explicit System(const MachineSettings& settings);

    [[noreturn]] void Exit(int code) const;

    // "LPT1", opened once at start-up: a raw handle that accepts and discards output.
    void OpenPrinter();
    bool PrinterOpen() const { return printerOpen_; }

    const MachineSettings& Settings() const { return settings_; }
    // Find-first, create or replace, append and read on the mounted drives.
    const FileSystem& Files() const { return files_; }
    // The print commands under way; their failures go to stderr.
    PrintJobs& Printing() { return printing_; }

private:
    MachineSettings settings_;
    FileSystem files_;
    PrintJobs printing_;
    bool printerOpen_ = false;
};
