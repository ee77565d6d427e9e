#include "support/Session.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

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

    std::ifstream printed(folder / "printed");
    std::string first, second;
    std::getline(printed, first);
    std::getline(printed, second);
    EXPECT_EQ(first, (s.DumpDir / "STAMPA-001.png").string());
    EXPECT_EQ(second, (s.DumpDir / "STAMPA-002.png").string());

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

} // namespace
