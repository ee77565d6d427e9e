#include "support/Session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// 320 x 200 CGA C1, whose pictures are named ...c.11.
const std::string CGA_EMULATION = "410";

std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the real program on a key script with drive C: at c; its dumps go to dumps. The
// launcher, if given, runs the program (its first word found on the PATH); settings are
// added to its environment.
pid_t StartProgram(const std::string& keys, const fs::path& c, const fs::path& dumps,
                   std::vector<std::string> launcher = {},
                   const std::vector<std::string>& settings = {}) {
    std::vector<std::string> args = std::move(launcher);
    args.insert(args.end(), {TRAVESI_BINARY, "--frontend=headless", "--keys=" + keys,
                             "--drive=C:" + c.string(), "--dump-dir=" + dumps.string()});
    std::vector<std::string> environment(settings);
    for (char** setting = environ; *setting != nullptr; ++setting) {
        environment.emplace_back(*setting);
    }
    auto argv = PointersTo(args);
    auto envp = PointersTo(environment);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        return -1;
    }
    return child;
}

// As a drive whose file system refuses flock, and with "all" record locks too.
std::vector<std::string> RefusedLocks(const std::string& which) {
    return {std::string("LD_PRELOAD=") + TRAVESI_REFUSED_LOCKS, "REFUSED_LOCKS=" + which,
            "ASAN_OPTIONS=verify_asan_link_order=0"};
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

// Keys that save the drawing with a default name, times times, the first prints of the saves
// each followed by a print; the drawing screen stays.
std::string DefaultSaves(int times, int prints) {
    std::string keys = TO_MENU + CGA_EMULATION + DRAWING;
    for (int n = 0; n < times; ++n) {
        keys += "2<Enter><Enter><Enter>";
        if (n < prints) {
            keys += "3";
        }
    }
    return keys;
}

// How many of the default names 0 to total - 1 are missing as a whole picture with its line
// in disegni.fil; none may have two lines, and Default.NM is at the last.
int MissingDefaultPictures(const fs::path& c, int total) {
    std::map<std::string, int> lines;
    for (int n = 0; n < total; ++n) {
        lines[std::to_string(n) + "c.11\r"] = 0;
    }
    for (const auto& line : LinesOf(FileText(c / "disegni.fil"))) {
        if (auto listed = lines.find(line); listed != lines.end()) {
            ++listed->second;
        }
    }
    int missing = 0;
    for (const auto& [line, count] : lines) {
        const fs::path picture = c / line.substr(0, line.size() - 1);
        EXPECT_LE(count, 1) << line;
        if (count == 0 || !fs::exists(picture) || fs::file_size(picture) != 16006u) {
            ++missing;
        }
    }
    const std::uint32_t last = total - 1;
    EXPECT_EQ(FileText(c / "Default.NM"), std::string(reinterpret_cast<const char*>(&last), 4));
    return missing;
}

// Programs that all save with default names and print into one C: at the same moment: every
// number is handed out once, every picture and print is there whole, every name has its line.
TEST(SharedDrive, ProgramsSavingIntoOneDriveAtOnceLoseNothing) {
    constexpr int PROGRAMS = 8, SAVES = 20, PRINTS = 5;
    const TempDir c;
    const TempDir dumps;
    const std::string keys = DefaultSaves(SAVES, PRINTS) + "16";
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

// One drive shared by the programs of two machines, as a network folder is: the programs of
// one PID namespace cannot tell whether a process of the other is running, so a temporary
// file of theirs must never be taken for one that was left behind.
TEST(SharedDrive, ProgramsOfTwoPidNamespacesSavingIntoOneDriveLoseNothing) {
    if (geteuid() != 0 || std::system("unshare --pid --fork true 2>/dev/null") != 0) {
        GTEST_SKIP() << "a PID namespace of its own takes root and unshare(1)";
    }
    constexpr int HERE = 16, THERE = 2, SAVES = 50;
    const TempDir c;
    const TempDir dumps;
    const std::string keys = DefaultSaves(SAVES, 0) + "16";
    std::vector<pid_t> programs;
    for (int n = 0; n < HERE + THERE; ++n) {
        programs.push_back(n < HERE ? StartProgram(keys, c, dumps)
                                    : StartProgram(keys, c, dumps, {"unshare", "--pid", "--fork"}));
        ASSERT_GT(programs.back(), 0);
    }
    for (pid_t program : programs) {
        EXPECT_EQ(ExitCodeOf(program), 0);
    }
    constexpr int TOTAL = (HERE + THERE) * SAVES;
    const int missing = MissingDefaultPictures(c, TOTAL);
    EXPECT_EQ(missing, 0);
    std::printf("%d programs in one PID namespace, %d in their own, %d saves each: %d of %d "
                "pictures lost\n",
                HERE, THERE, SAVES, missing, TOTAL);
}

// A network folder may refuse flock and take record locks: programs saving at once into it
// lose nothing either.
TEST(SharedDrive, ProgramsSavingAtOnceIntoAFolderThatRefusesFlockLoseNothing) {
    constexpr int PROGRAMS = 8, SAVES = 20;
    const TempDir c;
    const TempDir dumps;
    const std::string keys = DefaultSaves(SAVES, 0) + "16";
    std::vector<pid_t> programs;
    for (int n = 0; n < PROGRAMS; ++n) {
        programs.push_back(StartProgram(keys, c, dumps, {}, RefusedLocks("flock")));
        ASSERT_GT(programs.back(), 0);
    }
    for (pid_t program : programs) {
        EXPECT_EQ(ExitCodeOf(program), 0);
    }
    EXPECT_EQ(MissingDefaultPictures(c, PROGRAMS * SAVES), 0);
}

// A folder that takes no lock at all: saves go on without one, and each is written, with its
// line in the names file and no error box (which would take the next key).
TEST(SharedDrive, AFolderThatTakesNoLockStillTakesEverySave) {
    constexpr int SAVES = 5;
    const TempDir c;
    const TempDir dumps;
    const pid_t program = StartProgram(DefaultSaves(SAVES, 0) + "2<Enter>typed<Enter><Enter>16", c,
                                       dumps, {}, RefusedLocks("all"));
    ASSERT_GT(program, 0);
    EXPECT_EQ(ExitCodeOf(program), 0);
    EXPECT_EQ(MissingDefaultPictures(c, SAVES), 0);
    EXPECT_EQ(fs::file_size(c / "TYPEDc.11"), 16006u);
    EXPECT_TRUE(FileText(c / "disegni.fil").ends_with("\r\nTYPEDc.11\r\n"));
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
