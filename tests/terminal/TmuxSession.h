#pragma once

#include "support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A detached tmux session of its own server, running one shell command in an
// 80x25 pane: keys go in with send-keys, the screen comes out with capture-pane.
// The server's socket is in a folder of the session's, which goes with it.
class TmuxSession {
public:
    explicit TmuxSession(const std::string& command);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Key names as tmux knows them (Enter, Escape, Space) or single characters.
    void SendKeys(const std::vector<std::string>& keys);
    // The pane's 25 rows, UTF-8, trailing blanks removed.
    std::vector<std::string> Rows() const;
    // Waits until some row holds text; the rows then, or the last ones seen on timeout.
    std::vector<std::string>
    WaitForText(std::string_view text,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    std::string Tmux(const std::string& arguments) const;

    TempDir socketFolder_;
    std::string socket_;
};

// Whether a file exists yet, waiting for it a while.
bool WaitForFile(const std::filesystem::path& path,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Quotes text for sh.
std::string ShellQuoted(std::string_view text);
