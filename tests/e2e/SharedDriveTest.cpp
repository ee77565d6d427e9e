#include "support/Session.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// 320 x 200 CGA C1, whose pictures are named ...c.11.
const std::string CGA_EMULATION = "410";

// Starts the real program on a key script with drive C: at c; its dumps go to dumps.
pid_t StartProgram(const std::string& keys, const fs::path& c, const fs::path& dumps) {
    std::vector<std::string> args{TRAVESI_BINARY, "--frontend=headless", "--keys=" + keys,
                                  "--drive=C:" + c.string(), "--dump-dir=" + dumps.string()};
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, TRAVESI_BINARY, nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    return child;
}

int ExitCodeOf(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Programs that all save with default names and print into one C: at the same moment: every
// number is handed out once, every picture and print is there whole, every name has its line.
TEST(SharedDrive, ProgramsSavingIntoOneDriveAtOnceLoseNothing) {
    constexpr int PROGRAMS = 8, SAVES = 20, PRINTS = 5;
    const TempDir c;
    const TempDir dumps;
    std::string keys = TO_MENU + CGA_EMULATION + DRAWING;
    for (int n = 0; n < SAVES; ++n) {
        keys += "2<Enter><Enter><Enter>";
        if (n < PRINTS) {
            keys += "3";
        }
    }
    keys += "16";
    std::vector<pid_t> programs;
    for (int n = 0; n < PROGRAMS; ++n) {
        programs.push_back(StartProgram(keys, c, dumps));
        ASSERT_GT(programs.back(), 0);
    }
    for (pid_t program : programs) {
        EXPECT_EQ(ExitCodeOf(program), 0);
    }

    constexpr int TOTAL = PROGRAMS * SAVES;
    std::set<std::string> pictures, expected, prints, others;
    for (int n = 0; n < TOTAL; ++n) {
        expected.insert(std::to_string(n) + "c.11");
    }
    const std::regex print("STAMPA-[0-9]{3}\\.png");
    for (const auto& entry : fs::directory_iterator(c)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with("c.11")) {
            EXPECT_EQ(fs::file_size(entry.path()), 16006u) << name;
            pictures.insert(name);
        } else if (std::regex_match(name, print)) {
            EXPECT_EQ(ReadIndexedPng(entry.path()).Width, 320) << name;
            prints.insert(name);
        } else {
            others.insert(name);
        }
    }
    EXPECT_EQ(pictures, expected);
    EXPECT_EQ(prints.size(), static_cast<std::size_t>(PROGRAMS * PRINTS));
    EXPECT_EQ(others, (std::set<std::string>{"Default.NM", "disegni.fil"}));
    const std::uint32_t last = TOTAL - 1;
    EXPECT_EQ(FileText(c / "Default.NM"), std::string(reinterpret_cast<const char*>(&last), 4));
    auto lines = LinesOf(FileText(c / "disegni.fil"));
    for (auto& line : lines) {
        EXPECT_TRUE(line.ends_with('\r')) << line;
        line.pop_back();
    }
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(TOTAL));
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), expected);
}

// Programs each saving one typed name into a names file that is not there yet: the file is
// made once and keeps every line.
TEST(SharedDrive, ProgramsCreatingOneNamesFileAtOnceKeepEveryLine) {
    constexpr int PROGRAMS = 16;
    const TempDir c;
    const TempDir dumps;
    std::vector<pid_t> programs;
    std::set<std::string> expected;
    for (int n = 0; n < PROGRAMS; ++n) {
        const std::string name = "P" + std::to_string(n);
        expected.insert(name + "c.11\r");
        programs.push_back(StartProgram(TO_MENU + CGA_EMULATION + DRAWING + "2<Enter>" + name +
                                            "<Enter>elenco<Enter>16",
                                        c, dumps));
        ASSERT_GT(programs.back(), 0);
    }
    for (pid_t program : programs) {
        EXPECT_EQ(ExitCodeOf(program), 0);
    }
    const auto lines = LinesOf(FileText(c / "ELENCO.fil"));
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(PROGRAMS));
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), expected);
}

} // namespace
