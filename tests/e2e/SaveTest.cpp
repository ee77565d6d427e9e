#include "support/Session.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// Resolution chooser entry 0: 320 x 200 CGA C1 through the CGA driver.
const std::string CGA_EMULATION = "410";
// The command list sits in the text column, from 9 to 15 lines of 8 pixels down.
constexpr int BAND_TOP = 9 * 8, BAND_BOTTOM = 15 * 8;

struct ToolRun {
    int ExitCode;
    std::string Output;
};

ToolRun Viewer(const std::string& arguments) {
    const std::string command =
        std::string(TRAVESI_TOOLS_DIR) + "/travesi-pic2png " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun run{0, ""};
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.Output += buffer.data();
    }
    const int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The files a session left in a folder, dumps aside.
std::set<std::string> Saved(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto extension = entry.path().extension();
        if (extension != ".png" && extension != ".json" && extension != ".txt") {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

// The picture as the viewer shows it is the drawing screen without its command list.
void ExpectDrawingWithoutCommands(const IndexedImage& picture, const IndexedImage& screen) {
    ASSERT_EQ(picture.Width, screen.Width);
    ASSERT_EQ(picture.Height, screen.Height);
    EXPECT_EQ(picture.Palette, screen.Palette);
    int removed = 0;
    for (int y = 0; y < screen.Height; ++y) {
        for (int x = 0; x < screen.Width; ++x) {
            if (picture.At(x, y) != screen.At(x, y)) {
                ASSERT_TRUE(picture.At(x, y) == 0 && y >= BAND_TOP && y <= BAND_BOTTOM &&
                            x < screen.Width / 3)
                    << x << "," << y;
                ++removed;
            }
        }
    }
    EXPECT_GT(removed, 0);
}

TEST(Save, TypedAndDefaultNamesIntoCAndAMountedFolder) {
    const fs::path d = FreshTempDir();
    fs::create_directory(d / "Disegni");
    const Session s = RunSession(TO_MENU + CGA_EMULATION + DRAWING +
                                     "<dump:drawing>2<Enter>ellisse<Enter><Enter>"
                                     "<F2><Enter><Enter><Enter>"
                                     "2d<Enter><Enter><Enter>"
                                     "<F2>d:\\disegni<Enter>parabola<Enter>elenco<Enter>"
                                     "<dump:after>16",
                                 {"--drive=D:" + d.string()});
    EXPECT_EQ(s.ExitCode, 0);
    const fs::path c = s.DumpDir;
    EXPECT_EQ(Saved(c),
              (std::set<std::string>{"ELLISSEc.11", "0c.11", "disegni.fil", "Default.NM"}));
    EXPECT_EQ(FileText(c / "disegni.fil"), "ELLISSEc.11\r\n0c.11\r\n");
    EXPECT_EQ(FileText(c / "Default.NM"), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(Saved(d), (std::set<std::string>{"1c.11", "disegni.fil", "Disegni"}));
    EXPECT_EQ(FileText(d / "disegni.fil"), "1c.11\r\n");
    EXPECT_EQ(Saved(d / "Disegni"), (std::set<std::string>{"PARABOLAc.11", "ELENCO.fil"}));
    EXPECT_EQ(FileText(d / "Disegni" / "ELENCO.fil"), "PARABOLAc.11\r\n");

    const IndexedImage drawing = ReadIndexedPng(s.Png("drawing"));
    EXPECT_EQ(ReadIndexedPng(s.Png("after")).Pixels, drawing.Pixels);
    for (const fs::path& picture :
         {c / "ELLISSEc.11", c / "0c.11", d / "1c.11", d / "Disegni" / "PARABOLAc.11"}) {
        SCOPED_TRACE(picture.string());
        EXPECT_EQ(fs::file_size(picture), 16006u);
        const ToolRun view = Viewer(Quoted(picture));
        EXPECT_EQ(view.ExitCode, 0);
        EXPECT_EQ(view.Output, "");
        ExpectDrawingWithoutCommands(ReadIndexedPng(picture.string() + ".png"), drawing);
    }
}

TEST(Save, AFolderThatIsNotThereShowsTheDriveBoxAndLosesNothing) {
    const Session s = RunSession(TO_MENU + CGA_EMULATION + DRAWING +
                                 "<dump:drawing>2<Enter>ellisse<Enter><Enter>"
                                 "2c:\\nope<Enter>x<Enter><Enter><dump:box>x"
                                 "2c:\\<Enter>ellisse<Enter>a/b<Enter><dump:box2>x<dump:after>16");
    EXPECT_EQ(s.ExitCode, 0);
    EXPECT_EQ(Saved(s.DumpDir), (std::set<std::string>{"ELLISSEc.11", "disegni.fil"}));
    EXPECT_EQ(FileText(s.DumpDir / "disegni.fil"), "ELLISSEc.11\r\n");
    EXPECT_EQ(ReadIndexedPng(s.Png("after")).Pixels, ReadIndexedPng(s.Png("drawing")).Pixels);
    // An error box stands alone on a cleared screen, its three lines from 10 lines down.
    for (const char* box : {"box", "box2"}) {
        EXPECT_GT(LitPixelsWithinRows(ReadIndexedPng(s.Png(box)), 80, 104), 0) << box;
    }
    EXPECT_NE(ReadIndexedPng(s.Png("box")).Pixels, ReadIndexedPng(s.Png("box2")).Pixels);
}

TEST(Save, TheVgaStartModeIsRefusedAndNothingIsWritten) {
    const Session s = RunSession(TO_MENU + DRAWING + "<dump:drawing>2<dump:notice>x<dump:after>16");
    EXPECT_EQ(s.ExitCode, 0);
    EXPECT_TRUE(Saved(s.DumpDir).empty());
    EXPECT_NE(ReadIndexedPng(s.Png("notice")).Pixels, ReadIndexedPng(s.Png("drawing")).Pixels);
    EXPECT_EQ(ReadIndexedPng(s.Png("after")).Pixels, ReadIndexedPng(s.Png("drawing")).Pixels);
}

TEST(Save, TheViewerRefusesWhatIsNotAPictureOfItsMode) {
    const fs::path dir = FreshTempDir();
    const fs::path picture = dir / "Xc.11";
    std::ofstream(picture, std::ios::binary) << std::string(16005, '\0');
    struct Case {
        std::string Arguments;
        int ExitCode;
        std::string Output;
    };
    const std::string name = picture.string();
    fs::create_directory(dir / "folderc.11");
    std::ofstream(dir / "hugec.11", std::ios::binary) << std::string(65536, '\0');
    const Case cases[] = {
        {Quoted(dir / "folderc.11"), 1,
         "travesi-pic2png: " + (dir / "folderc.11").string() + ": not a file\n"},
        {Quoted(dir / "hugec.11"), 1,
         "travesi-pic2png: " + (dir / "hugec.11").string() +
             ": larger than any picture (65,535 bytes)\n"},
        {Quoted(picture), 1,
         "travesi-pic2png: " + name +
             ": 16005 bytes, but a picture of adapter 1 mode 1 (320 x 200) has 16006\n"},
        {Quoted(picture) + " --adapter-mode=92", 1,
         "travesi-pic2png: " + name + ": adapter 9 mode 2 is not a mode pictures are saved in\n"},
        {Quoted(dir / "nothing"), 1,
         "travesi-pic2png: " + (dir / "nothing").string() + ": cannot be read\n"},
        {Quoted(picture) + " " + Quoted(dir / "." / "Xc.11"), 2,
         "travesi-pic2png: " + (dir / "." / "Xc.11").string() +
             ": is the picture itself\n"
             "usage: travesi-pic2png PICTURE [OUT.png] [--adapter-mode=DM]\n"
             "  DM: adapter digit and mode digit, as after \"c.\" in the picture's name (10 is "
             "adapter 1 or 10)\n"},
        {Quoted(picture) + " --adapter-mode=x", 2,
         "travesi-pic2png: --adapter-mode wants two digits, not \"x\"\n"
         "usage: travesi-pic2png PICTURE [OUT.png] [--adapter-mode=DM]\n"
         "  DM: adapter digit and mode digit, as after \"c.\" in the picture's name (10 is "
         "adapter 1 or 10)\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Viewer(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Arguments;
        EXPECT_EQ(run.Output, c.Output);
    }
    fs::rename(picture, dir / "drawing");
    const ToolRun unnamed = Viewer(Quoted(dir / "drawing"));
    EXPECT_EQ(unnamed.ExitCode, 1);
    EXPECT_EQ(unnamed.Output, "travesi-pic2png: " + (dir / "drawing").string() +
                                  ": no adapter and mode digits after \"c.\" in its name; give "
                                  "--adapter-mode=DM\n");
    EXPECT_EQ(Saved(dir), (std::set<std::string>{"drawing", "folderc.11", "hugec.11"}));
    EXPECT_FALSE(fs::exists(dir / "drawing.png"));
    EXPECT_EQ(fs::file_size(dir / "drawing"), 16005u);
}

// A PNG that cannot be written whole (here past a file-size limit) is not left half-done.
TEST(Save, TheViewerLeavesNoPartOfAPngItCouldNotWrite) {
    const Session s = RunSession(TO_MENU + CGA_EMULATION + DRAWING + "2<Enter>x<Enter><Enter>16");
    const fs::path picture = s.DumpDir / "Xc.11";
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    const ToolRun run = Viewer(Quoted(picture));
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Output, "travesi-pic2png: " + picture.string() + ".png: cannot be written\n");
    EXPECT_FALSE(fs::exists(picture.string() + ".png"));
    fs::remove_all(s.DumpDir);
}

} // namespace
