#include "support/PrintCommandProbe.h"

#include "support/Session.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

PrintCommandProbe::PrintCommandProbe(const fs::path& folder) : command_(folder / "probe") {
    // The PID file is whole once it has its name.
    std::ofstream(command_) << "#!/bin/sh\necho $$ > \"$1.pid.new\"\nmv \"$1.pid.new\" \"$1.pid\"\n"
                               "exec sleep 60\n";
    chmod(command_.c_str(), 0755);
}

std::optional<PrintCommandProbe::Inherited> PrintCommandProbe::Take(const fs::path& drive) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::optional<fs::path> pidFile;
    while (!pidFile && std::chrono::steady_clock::now() < deadline) {
        for (const auto& entry : fs::directory_iterator(drive)) {
            if (entry.path().extension() == ".pid") {
                pidFile = entry.path();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!pidFile) {
        return std::nullopt;
    }
    const int pid = std::stoi(FileText(*pidFile));
    const fs::path process = "/proc/" + std::to_string(pid);
    // Once the shell has become the command it runs, it holds what it was given.
    while (fs::read_symlink(process / "exe").filename() != "sleep" &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Inherited inherited;
    for (const auto& entry : fs::directory_iterator(process / "fd")) {
        std::error_code error;
        inherited.Descriptors.push_back(entry.path().filename().string() + " -> " +
                                        fs::read_symlink(entry.path(), error).string());
    }
    std::sort(inherited.Descriptors.begin(), inherited.Descriptors.end());
    constexpr std::uint64_t C_LIBRARY_OWN = std::uint64_t{3} << 31;
    std::istringstream status(FileText(process / "status"));
    for (std::string line; std::getline(status, line);) {
        const auto mask = [&] { return std::stoull(line.substr(7), nullptr, 16) & ~C_LIBRARY_OWN; };
        if (line.starts_with("SigIgn:")) {
            inherited.Ignored = mask();
        } else if (line.starts_with("SigBlk:")) {
            inherited.Blocked = mask();
        }
    }
    kill(pid, SIGKILL);
    return inherited;
}
