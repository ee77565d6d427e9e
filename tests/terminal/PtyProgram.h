#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <termios.h>
#include <vector>

// The real program on a pseudo-terminal of its own, as a person's terminal runs it:
// the test types into it, reads everything it writes, resizes, signals, hangs up.
class PtyProgram {
public:
    PtyProgram(const std::vector<std::string>& args, int columns = 80, int rows = 25,
               std::string term = "xterm-256color");
    ~PtyProgram();
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    void Type(std::string_view bytes);
    // Reads until text appears in what the program wrote since `from`; false on timeout.
    bool WaitFor(std::string_view text, std::size_t from = 0,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Reads until the program has written nothing for `quiet`; gives what came.
    std::string ReadUntilQuiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(300));
    const std::string& Output() const { return output_; }

    void Resize(int columns, int rows);
    void Signal(int signal);
    void HangUp(); // closes the terminal's side, as a closed terminal window does

    bool Running();
    // Waits for the program to end; its wait status.
    int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // The terminal's settings as they were before the program started, and now.
    const termios& ModeBefore() const { return modeBefore_; }
    termios ModeNow() const;

private:
    bool ReadSome(std::chrono::milliseconds timeout);

    int master_ = -1;
    int slave_ = -1; // kept open so that the terminal's settings outlive the program
    int pid_ = -1;
    int status_ = -1;
    termios modeBefore_{};
    std::string output_;
};

bool SameMode(const termios& a, const termios& b);
