#include "support/PrintCommandProbe.h"
#include "support/Session.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

// Credits, the start-up conic, the default neighbourhood confirmed.
constexpr std::string_view DRAWING = "x<Enter><Enter>s 2<Enter><Enter><Enter>s";

// STAMPA prints the screen without its command list to STAMPA-NNN.png on C: and hands each
// file to the print command; the drawing screen looks the same afterwards.
TEST(DrawingScreen, StampaPrintsToNumberedFilesForThePrintCommand) {
    const TempDir folder;
    const auto command = folder / "lp";
    std::ofstream(command) << "#!/bin/sh\necho \"$1\" >> \"" << (folder / "printed").string()
                           << "\"\n";
    chmod(command.c_str(), 0755);
    const Session s = RunSession(std::string(DRAWING) + "<dump:before>3<dump:after>3<Esc>6",
                                 {"--print-command=" + command.string()});
    EXPECT_EQ(s.ExitCode, 0);
    const IndexedImage before = ReadIndexedPng(s.Png("before"));
    EXPECT_EQ(ReadIndexedPng(s.Png("after")).Pixels, before.Pixels);

    // The commands run beside the program, each in its own time.
    std::set<std::string> printed;
    for (int tries = 0; tries < 1000 && printed.size() < 2; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::istringstream lines(FileText(folder / "printed"));
        printed.clear();
        for (std::string line; std::getline(lines, line);) {
            printed.insert(line);
        }
    }
    EXPECT_EQ(printed, (std::set<std::string>{(s.DumpDir / "STAMPA-001.png").string(),
                                              (s.DumpDir / "STAMPA-002.png").string()}));

    const IndexedImage print = ReadIndexedPng(s.DumpDir / "STAMPA-001.png");
    ASSERT_EQ(print.Width, before.Width);
    ASSERT_EQ(print.Height, before.Height);
    EXPECT_EQ(print.Palette, before.Palette);
    int removed = 0;
    for (int y = 0; y < before.Height; ++y) {
        for (int x = 0; x < before.Width; ++x) {
            if (print.At(x, y) != before.At(x, y)) {
                // Only the command list, in the text column left of the frame at 160.
                ASSERT_TRUE(print.At(x, y) == 0 && x < 159) << x << "," << y;
                ++removed;
            }
        }
    }
    EXPECT_GT(removed, 0);
}

// A print command that never ends (a viewer left open) does not stop the program: the
// drawing screen takes its keys at once and the program ends as usual.
TEST(DrawingScreen, APrintCommandThatNeverEndsLeavesTheKeysFree) {
    const TempDir folder;
    const auto command = folder / "viewer";
    const auto pidFile = folder / "pid";
    std::ofstream(command) << "#!/bin/sh\necho $$ > \"" << pidFile.string()
                           << "\"\nexec sleep 600\n";
    chmod(command.c_str(), 0755);
    const Session s = RunSession(std::string(DRAWING) + "3<dump:after>16",
                                 {"--print-command=" + command.string()});
    EXPECT_EQ(s.ExitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(s.Png("after")));
    for (int tries = 0; tries < 1000 && FileText(pidFile).empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const pid_t viewer = std::atoi(FileText(pidFile).c_str());
    ASSERT_GT(viewer, 0);
    EXPECT_EQ(kill(viewer, SIGKILL), 0);
    std::filesystem::remove_all(s.DumpDir);
}

// The print command starts as a fresh program does: with nothing to read, its output to
// nothing, its error output, no other file of the program, and no signal ignored or blocked
// (the program ignores SIGXFSZ for its saves).
TEST(DrawingScreen, ThePrintCommandGetsNoFileAndNoSignalSettingOfTheProgram) {
    const TempDir commandFolder;
    const PrintCommandProbe probe(commandFolder);
    const Session s =
        RunSession(std::string(DRAWING) + "3", {"--print-command=" + probe.Command().string()});
    const auto inherited = probe.Take(s.DumpDir);
    ASSERT_TRUE(inherited);
    ASSERT_EQ(inherited->Descriptors.size(), 3u) << testing::PrintToString(inherited->Descriptors);
    EXPECT_EQ(inherited->Descriptors[0], "0 -> /dev/null");
    EXPECT_EQ(inherited->Descriptors[1], "1 -> /dev/null");
    EXPECT_TRUE(inherited->Descriptors[2].starts_with("2 -> "));
    EXPECT_EQ(inherited->Ignored, 0u);
    EXPECT_EQ(inherited->Blocked, 0u);
}

} // namespace
