/*
 * Checks what happens when the displayed screen is printed: a picture with the next free number is
 * written to the folder of drive C, then handed to a print command or to a callback. The folder is
 * the shared state, because the next number comes from the file names already in it. Each printing
 * test therefore starts with its own TestPc and its own error stream, and later prints in a test
 * build on the files left by earlier ones. A command runs beside the test, so its effects are
 * polled for, while failures to write or start are checked at once.
 */
#include "platform/PrintScreen.h"

#include "platform/System.h"
#include "platform/TextFont.h"
#include "support/Session.h"
#include "support/TestPc.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

// Leaves the single byte "x" in the file, so a test can tell later whether something wrote over
// it.
void Touch(const std::filesystem::path& path) {
    std::ofstream{path} << "x";
}

// Whether holds comes true within a few seconds.
bool Eventually(const std::function<bool()>& holds) {
    // 1000 checks with pauses of 10 ms give a condition about ten seconds before it counts as
    // failed.
    for (int tries = 0; tries < 1000; ++tries) {
        // The check comes before the pause, so a condition that already holds costs no waiting.
        if (holds()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(FirstPrintNumber, NumbersOneAboveTheHighestPrintInAnyCase) {
    const TempDir folder;
    EXPECT_EQ(FirstPrintNumber(folder), 1);
    // Just the first two names count, in either case, so the highest number is 7 and the next is
    // 8. The others have no digits, another extension, too many digits, or another name
    // altogether.
    for (const char* name : {"STAMPA-001.png", "stampa-007.PNG", "STAMPA-x.png", "STAMPA-.png",
                             "STAMPA-0099.txt", "STAMPA-99999999999.png", "disegni.fil"}) {
        Touch(folder / name);
    }
    EXPECT_EQ(FirstPrintNumber(folder), 8);
    // Numbers may outgrow the three digits they are padded to: 1234 leads to 1235.
    Touch(folder / "STAMPA-1234.png");
    EXPECT_EQ(FirstPrintNumber(folder), 1235);
}

// Past the last number there is no free name: the print is refused, nothing is replaced
// and the link beyond the last number is not followed.
TEST(PrintDisplayedScreen, WithNoNumberLeftReplacesNothing) {
    TestPc pc;
    const MachineSettings& settings = pc.Pc.Sys.Settings();
    const auto folder = settings.Drives.at('C');
    const TempDir outside;
    Touch(folder / "STAMPA-999999999.png");
    // The link's target does not exist. A write that followed the link would create it in the
    // other folder, which the last check would then find no longer empty.
    std::filesystem::create_symlink(outside / "escaped", folder / "STAMPA-1000000000.png");
    std::ostringstream errors;
    PrintJobs jobs(errors);
    PrintDisplayedScreen(pc.Pc.Monitor(), settings, jobs);
    // The second attempt shows that a refusal is reported each time, not just once.
    PrintDisplayedScreen(pc.Pc.Monitor(), settings, jobs);
    EXPECT_EQ(errors.str(), "travesi: no free number for the printed screen in " + folder.string() +
                                "\ntravesi: no free number for the printed "
                                "screen in " +
                                folder.string() + "\n");
    EXPECT_EQ(FileText(folder / "STAMPA-999999999.png"), "x");
    EXPECT_TRUE(std::filesystem::is_empty(outside));
}

TEST(PictureOfDisplay, ShowsTheTextScreenAsTheVgaShowsIt) {
    TestPc pc;
    pc.Pc.Con.SetColours(14, 1);
    pc.Pc.Con.MoveCursor(2, 3);
    pc.Pc.Con.Write("A");
    const ScreenPicture picture = PictureOfDisplay(pc.Pc.Monitor());
    // 80 columns of 9 dots make 720, and 25 rows of 16 lines make 400.
    ASSERT_EQ(picture.Width, 720);
    ASSERT_EQ(picture.Height, 400);
    ASSERT_EQ(picture.Palette.size(), 16u);
    EXPECT_EQ(picture.Palette[14], (Rgb{0xFF, 0xFF, 0x55}));
    const auto glyph = TextGlyph('A');
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool ink = (glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
            const auto at = static_cast<std::size_t>(2 * 16 + y) * 720 + 9 + x;
            EXPECT_EQ(picture.Pixels[at], ink ? 14 : 1) << x << "," << y;
        }
    }
}

// The graphics screen is printed as it is shown; then the command gets the file's path.
TEST(PrintDisplayedScreen, WritesTheShownScreenAndRunsThePrintCommandOnIt) {
    TestPc pc;
    pc.Pc.Gfx.InstallDriver(LinkedDriver::EgaVga);
    int driver = 9, mode = 2;
    pc.Pc.Gfx.InitGraph(driver, mode);
    pc.Pc.Gfx.SetDrawColour(12);
    // This diagonal passes through (320, 240), the pixel that is read back from the file below.
    pc.Pc.Gfx.DrawLine(0, 0, 639, 479);
    const auto folder = pc.Pc.Sys.Settings().Drives.at('C');
    // The space in the name shows that the command is taken as one path and not split into words.
    const auto script = folder / "print me";
    // The script stores its first argument in a file beside the picture, which lets the test see
    // exactly which path it was given.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$1\")/printed\"\n";
    chmod(script.c_str(), 0755);
    // A copy, so the print command set here does not change the machine's own settings.
    MachineSettings settings = pc.Pc.Sys.Settings();
    settings.PrintCommand = script.string();
    std::ostringstream errors;
    PrintJobs jobs(errors);

    PrintDisplayedScreen(pc.Pc.Monitor(), settings, jobs);
    EXPECT_EQ(errors.str(), "");
    const IndexedImage printed = ReadIndexedPng(folder / "STAMPA-001.png");
    ASSERT_EQ(printed.Width, 640);
    ASSERT_EQ(printed.Height, 480);
    EXPECT_EQ(printed.Pixels, std::vector<std::uint8_t>(pc.Pc.Gfx.Framebuffer().begin(),
                                                        pc.Pc.Gfx.Framebuffer().end()));
    // Guards against two blank pictures comparing equal.
    EXPECT_EQ(printed.At(320, 240), 12);
    // The command runs beside the program, which does not wait for it.
    EXPECT_TRUE(Eventually([&] { return !FileText(folder / "printed").empty(); }));
    EXPECT_EQ(FileText(folder / "printed"), (folder / "STAMPA-001.png").string());
}

// A front end's own step (the page opens the picture) gets the written file, and only that.
TEST(PrintDisplayedScreen, GivesTheWrittenFileToTheFrontEndsStep) {
    TestPc pc;
    MachineSettings settings = pc.Pc.Sys.Settings();
    std::vector<std::filesystem::path> given;
    settings.AfterPrint = [&](const std::filesystem::path& path) { given.push_back(path); };
    std::ostringstream errors;
    PrintJobs jobs(errors);
    PrintDisplayedScreen(pc.Pc.Monitor(), settings, jobs);
    PrintDisplayedScreen(pc.Pc.Monitor(), settings, jobs);
    const auto folder = settings.Drives.at('C');
    // The first file raises the highest number in the folder, so the second print becomes 002.
    EXPECT_EQ(given, (std::vector{folder / "STAMPA-001.png", folder / "STAMPA-002.png"}));

    // With the folder missing no file can be written, so the callback must not run and the count
    // stays at 2.
    settings.Drives['C'] = folder / "gone";
    PrintDisplayedScreen(pc.Pc.Monitor(), settings, jobs);
    EXPECT_EQ(given.size(), 2u);
}

// A failure is told when it is known: a command that cannot start at once, one that
// fails when it ends. The log is a file, written by the thread that sees the command end.
TEST(PrintDisplayedScreen, TellsFailuresOnTheErrorStreamOnly) {
    TestPc pc;
    MachineSettings settings = pc.Pc.Sys.Settings();
    const TempDir logFolder;
    const auto logPath = logFolder / "log";
    std::ofstream log(logPath);
    // Declared after the log, so it is destroyed before the stream it reports to.
    PrintJobs jobs(log);
    settings.PrintCommand = "no-such-print-command";
    PrintDisplayedScreen(pc.Pc.Monitor(), settings, jobs);
    // No polling here: a command that cannot start must be reported by the time the call returns.
    EXPECT_NE(FileText(logPath).find("no-such-print-command"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(settings.Drives.at('C') / "STAMPA-001.png"));

    // This standard utility starts normally and exits with a failure status, so the error is known
    // only when it ends.
    settings.PrintCommand = "false";
    PrintDisplayedScreen(pc.Pc.Monitor(), settings, jobs);
    EXPECT_TRUE(Eventually([&] {
        return FileText(logPath).find("the print command false failed on") != std::string::npos;
    }));

    settings.Drives['C'] = settings.Drives.at('C') / "gone";
    PrintDisplayedScreen(pc.Pc.Monitor(), settings, jobs);
    EXPECT_NE(FileText(logPath).find("cannot write"), std::string::npos);
    // A failed print must not create the missing folder either.
    EXPECT_FALSE(std::filesystem::exists(settings.Drives.at('C')));
}

} // namespace
