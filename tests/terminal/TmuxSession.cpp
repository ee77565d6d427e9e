#include "TmuxSession.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::string Run(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run " + command);
    }
    std::string output;
    std::array<char, 4096> chunk{};
    while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) {
        output.append(chunk.data(), n);
    }
    if (pclose(pipe) != 0) {
        throw std::runtime_error("failed: " + command);
    }
    return output;
}

} // namespace

std::string ShellQuoted(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// A server of its own for each session, on a socket of its own: a session started right after
// another one ended could otherwise meet the old server still shutting down on the same socket.
TmuxSession::TmuxSession(const std::string& command) : socket_((socketFolder_ / "tmux").string()) {
    Tmux("-f /dev/null new-session -d -x 80 -y 25 " + ShellQuoted(command));
}

TmuxSession::~TmuxSession() {
    try {
        Tmux("kill-server");
    } catch (const std::exception&) {
        // The server ends by itself when its one session has.
    }
}

std::string TmuxSession::Tmux(const std::string& arguments) const {
    // A test run from inside tmux must not reach the user's own server.
    return Run("env -u TMUX tmux -S " + ShellQuoted(socket_) + " " + arguments + " 2>&1");
}

void TmuxSession::SendKeys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        Tmux("send-keys " + ShellQuoted(key));
    }
}

std::vector<std::string> TmuxSession::Rows() const {
    std::istringstream lines(Tmux("capture-pane -p"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) {
        line.erase(line.find_last_not_of(' ') + 1);
        rows.push_back(line);
    }
    rows.resize(25);
    return rows;
}

std::vector<std::string> TmuxSession::WaitForText(std::string_view text,
                                                  std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    std::vector<std::string> last;
    for (;;) {
        std::vector<std::string> rows = Rows();
        const bool found = std::ranges::any_of(
            rows, [&](const std::string& row) { return row.find(text) != std::string::npos; });
        // Twice the same: the program has finished drawing.
        if ((found && rows == last) || Clock::now() > deadline) {
            return rows;
        }
        last = std::move(rows);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

bool WaitForFile(const std::filesystem::path& path, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!std::filesystem::exists(path)) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}
