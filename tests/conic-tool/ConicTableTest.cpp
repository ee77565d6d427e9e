#include "ToolRun.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

} // namespace

// Every kind, the scaled circles and the tolerance's edge: the whole text and JSON outputs,
// kept in conic-table.expected, so that any change to what the tool says shows as a diff.
TEST(ConicTable, TextAndJsonOfEveryConicOfTheTableAreAsRecorded) {
    const std::string folder = TRAVESI_SOURCE_DIR "/tests/conic-tool/";
    std::istringstream table(FileText(folder + "conic-table.txt"));
    std::string outputs;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        for (const bool json : {false, true}) {
            std::vector<std::string> args = Words(line);
            if (json) {
                args.insert(args.begin(), "--json");
            }
            const ToolRun run = RunConicTool(args);
            outputs += "=== " + Joined(args) + " (exit " + std::to_string(run.ExitCode) + ")\n" +
                       run.Stdout + run.Stderr;
        }
    }
    EXPECT_EQ(outputs, FileText(folder + "conic-table.expected"));
}
