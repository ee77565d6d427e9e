#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>

// The print commands started and not yet ended. A command runs beside the program, which
// does not wait for it: a viewer left open does not stop the keys. Each command's end is
// taken when it comes, by a thread of its own, and a failure is told on the stream then.
class PrintJobs {
public:
    // ended, if given, is called from the waiting thread when a command has ended.
    explicit PrintJobs(std::ostream& errors, std::function<void()> ended = nullptr);
    // Commands still running when the program ends go on; nothing is told of them.
    ~PrintJobs();
    PrintJobs(const PrintJobs&) = delete;
    PrintJobs& operator=(const PrintJobs&) = delete;

    // Starts command with path as its one argument (no shell). The command gets no keys of
    // ours and does not write over the screen; its error output stays visible. A command
    // that cannot start is told at once.
    void Run(const std::string& command, const std::filesystem::path& path);

    // Every report is written here, one whole line at a time.
    void Tell(const std::string& line);

private:
    // What the threads that wait for commands share with the program.
    struct Shared {
        std::mutex Lock;
        std::ostream* Errors = nullptr; // none once the program has ended
        std::function<void()> Ended;
        void Tell(const std::string& line);
        void CommandEnded(const std::string& report);
    };
    std::shared_ptr<Shared> shared_;
};
