#include "platform/PictureDecoder.h"
#include "support/FileSizeLimit.h"
#include "support/Session.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Resolution chooser entry 0: 320 x 200 CGA C1 through the CGA driver.
const std::string CGA_EMULATION = "410";
// The command list sits in the text column, from 9 to 15 lines of 8 pixels down.
constexpr int BAND_TOP = 9 * 8, BAND_BOTTOM = 15 * 8;

// Result of one run of the tool. ExitCode is -1 when the run did not end by a normal exit; Output
// holds standard output and standard error together, so an empty string means that neither got a
// word.
struct ToolRun {
    int ExitCode;
    std::string Output;
};

// Arguments go to the shell as they stand, so paths must come through Quoted first.
ToolRun Viewer(const std::string& arguments) {
    const std::string command =
        std::string(TRAVESI_TOOLS_DIR) + "/travesi-pic2png " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun run{0, ""};
    std::array<char, 256> buffer{};
    // fgets hands over at most 255 characters or one line at a time; the pieces joined give the
    // output back unchanged, line ends included. Reading to the end also keeps the tool from
    // blocking on a full pipe.
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.Output += buffer.data();
    }
    // pclose waits for the command and returns a wait status, not an exit code, so the code has to
    // be taken out of it.
    const int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Single quotes keep the shell from splitting a path or expanding anything in it. The path must
// not contain a single quote itself.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The files a session left in a folder, dumps aside.
std::set<std::string> Saved(const fs::path& folder) {
    // A set makes the comparison independent of the order in which the folder is listed.
    // Subfolders count as names too, and PNGs made by the viewer are left out along with the
    // dumps.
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
    // Equal sizes are a precondition for reading both images at the same x and y below. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(picture.Width, screen.Width);
    ASSERT_EQ(picture.Height, screen.Height);
    EXPECT_EQ(picture.Palette, screen.Palette);
    int removed = 0;
    for (int y = 0; y < screen.Height; ++y) {
        for (int x = 0; x < screen.Width; ++x) {
            if (picture.At(x, y) != screen.At(x, y)) {
                // A pixel may differ only where the picture has colour 0 and the place belongs to
                // the command list: rows 72 to 120 and, on a screen 320 wide, columns 0 to 105.
                // One stray pixel elsewhere ends the comparison, so a wrong picture does not print
                // thousands of failures.
                ASSERT_TRUE(picture.At(x, y) == 0 && y >= BAND_TOP && y <= BAND_BOTTOM &&
                            x < screen.Width / 3)
                    << x << "," << y;
                ++removed;
            }
        }
    }
    // Two identical images would pass the loop. At least one removed pixel proves that the screen
    // had a command list and the picture has not.
    EXPECT_GT(removed, 0);
}

// Saves four times, each save asking for folder, picture name and names file, where a bare Enter
// takes the default. The four give a typed name on C:, a default name on C:, a default name on D:
// and typed names in a folder of D:. Both 2 and F2 start a save.
TEST(Save, TypedAndDefaultNamesIntoCAndAMountedFolder) {
    const TempDir d;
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
    // The length 4 is needed because the text contains zero bytes, at which a plain C string would
    // end. The bytes are the number 1, lowest byte first: the last default number handed out,
    // after 0c.11 and 1c.11.
    EXPECT_EQ(FileText(c / "Default.NM"), std::string("\x01\0\0\0", 4));
    // The second default name is 1c.11 although D: had no 0c.11: the numbering carries on across
    // drives, and its Default.NM stays on C:.
    EXPECT_EQ(Saved(d), (std::set<std::string>{"1c.11", "disegni.fil", "Disegni"}));
    EXPECT_EQ(FileText(d / "disegni.fil"), "1c.11\r\n");
    EXPECT_EQ(Saved(d / "Disegni"), (std::set<std::string>{"PARABOLAc.11", "ELENCO.fil"}));
    EXPECT_EQ(FileText(d / "Disegni" / "ELENCO.fil"), "PARABOLAc.11\r\n");

    const IndexedImage drawing = ReadIndexedPng(s.Png("drawing"));
    // The prompts draw over the screen, so equal pixels show that four saves left the drawing as
    // it was.
    EXPECT_EQ(ReadIndexedPng(s.Png("after")).Pixels, drawing.Pixels);
    for (const fs::path& picture :
         {c / "ELLISSEc.11", c / "0c.11", d / "1c.11", d / "Disegni" / "PARABOLAc.11"}) {
        SCOPED_TRACE(picture.string());
        // 320 pixels of 2 bits make 80 bytes a row; 200 rows make 16000, and 4 bytes before and 2
        // after the rows give 16006.
        EXPECT_EQ(fs::file_size(picture), 16006u);
        const ToolRun view = Viewer(Quoted(picture));
        EXPECT_EQ(view.ExitCode, 0);
        EXPECT_EQ(view.Output, "");
        // Without an output argument the viewer adds .png to the whole picture name, so
        // ELLISSEc.11 becomes ELLISSEc.11.png.
        ExpectDrawingWithoutCommands(ReadIndexedPng(picture.string() + ".png"), drawing);
    }
}

// A folder that is not there shows the drive box; a names file that cannot be written after
// the picture was saved shows a notice over the drawing instead of an error box.
TEST(Save, AFolderThatIsNotThereShowsTheDriveBoxAndLosesNothing) {
    const Session s =
        RunSession(TO_MENU + CGA_EMULATION + DRAWING +
                   "<dump:drawing>2<Enter>ellisse<Enter><Enter>"
                   "2c:\\nope<Enter>x<Enter><Enter><dump:box>x"
                   "2c:\\<Enter>ellisse<Enter>a/b<Enter><dump:notice>x<dump:after>16");
    EXPECT_EQ(s.ExitCode, 0);
    EXPECT_EQ(Saved(s.DumpDir), (std::set<std::string>{"ELLISSEc.11", "disegni.fil"}));
    EXPECT_EQ(FileText(s.DumpDir / "disegni.fil"), "ELLISSEc.11\r\n");
    EXPECT_EQ(ReadIndexedPng(s.Png("after")).Pixels, ReadIndexedPng(s.Png("drawing")).Pixels);
    // An error box stands alone on a cleared screen, its three lines from 10 lines down.
    EXPECT_GT(LitPixelsWithinRows(ReadIndexedPng(s.Png("box")), 80, 104), 0);
    // The notice's lines from 12 lines down, over the drawing and what the questions left of
    // it, which end 19 lines down.
    const IndexedImage notice = ReadIndexedPng(s.Png("notice"));
    const IndexedImage drawing = ReadIndexedPng(s.Png("drawing"));
    const auto rows = [](const IndexedImage& image, int top, int bottom) {
        return std::vector(image.Pixels.begin() + top * image.Width,
                           image.Pixels.begin() + bottom * image.Width);
    };
    EXPECT_NE(rows(notice, 12 * 8, 16 * 8), rows(drawing, 12 * 8, 16 * 8));
    EXPECT_EQ(rows(notice, 19 * 8, notice.Height), rows(drawing, 19 * 8, drawing.Height));
}

// Leaves out CGA_EMULATION, so the program stays in its start mode. The notice comes straight
// after 2, before any prompt, and one key brings the drawing back.
TEST(Save, TheVgaStartModeIsRefusedAndNothingIsWritten) {
    const Session s = RunSession(TO_MENU + DRAWING + "<dump:drawing>2<dump:notice>x<dump:after>16");
    EXPECT_EQ(s.ExitCode, 0);
    EXPECT_TRUE(Saved(s.DumpDir).empty());
    EXPECT_NE(ReadIndexedPng(s.Png("notice")).Pixels, ReadIndexedPng(s.Png("drawing")).Pixels);
    EXPECT_EQ(ReadIndexedPng(s.Png("after")).Pixels, ReadIndexedPng(s.Png("drawing")).Pixels);
}

TEST(Save, TheViewerRefusesWhatIsNotAPictureOfItsMode) {
    const TempDir dir;
    const fs::path picture = dir / "Xc.11";
    // One byte short of the 16006 that the name's c.11 calls for, so the size check has to catch
    // it.
    std::ofstream(picture, std::ios::binary) << std::string(16005, '\0');
    struct Case {
        std::string Arguments;
        int ExitCode;
        std::string Output;
    };
    const std::string name = picture.string();
    fs::create_directory(dir / "folderc.11");
    // 65536 is the first size above the limit of 65,535 bytes.
    std::ofstream(dir / "hugec.11", std::ios::binary) << std::string(65536, '\0');
    // Code 1 means the file was refused, with one line of reason; code 2 means the command line
    // was wrong, and the usage follows. With --adapter-mode=92 the option wins over the 11 in the
    // name, hence adapter 9 mode 2 in the message. The output given as ./Xc.11 is the same file
    // spelled differently, and must be recognised or the picture would be overwritten.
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
             "usage: travesi-pic2png PICTURE [OUT.png] [--adapter-mode=DM] [--display]\n"
             "  DM: adapter digit and mode digit, as after \"c.\" in the picture's name (10 is "
             "adapter 1 or 10)\n"
             "  --display: as the monitor showed it, 4:3, each pixel a block (320x200 gives "
             "1600x1200)\n"},
        {Quoted(picture) + " --adapter-mode=x", 2,
         "travesi-pic2png: --adapter-mode wants two digits, not \"x\"\n"
         "usage: travesi-pic2png PICTURE [OUT.png] [--adapter-mode=DM] [--display]\n"
         "  DM: adapter digit and mode digit, as after \"c.\" in the picture's name (10 is "
         "adapter 1 or 10)\n"
         "  --display: as the monitor showed it, 4:3, each pixel a block (320x200 gives "
         "1600x1200)\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Viewer(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Arguments;
        EXPECT_EQ(run.Output, c.Output);
    }
    // Under a name without "c." and digits the viewer cannot tell the mode, so it asks for the
    // option. The cases above need the old name, so the rename comes after them.
    fs::rename(picture, dir / "drawing");
    const ToolRun unnamed = Viewer(Quoted(dir / "drawing"));
    EXPECT_EQ(unnamed.ExitCode, 1);
    EXPECT_EQ(unnamed.Output, "travesi-pic2png: " + (dir / "drawing").string() +
                                  ": no adapter and mode digits after \"c.\" in its name; give "
                                  "--adapter-mode=DM\n");
    EXPECT_EQ(Saved(dir), (std::set<std::string>{"drawing", "folderc.11", "hugec.11"}));
    // Saved leaves .png names out, so a PNG written in spite of the refusal would show only here.
    EXPECT_FALSE(fs::exists(dir / "drawing.png"));
    EXPECT_EQ(fs::file_size(dir / "drawing"), 16005u);
}

// A PNG that cannot be written whole (here past a file-size limit, as on a full disk) is not
// left half-done, and one that was there before stays as it was.
TEST(Save, TheViewerLeavesNoPartOfAPngItCouldNotWrite) {
    const Session s = RunSession(TO_MENU + CGA_EMULATION + DRAWING + "2<Enter>x<Enter><Enter>16");
    const fs::path picture = s.DumpDir / "Xc.11";
    const fs::path kept = s.DumpDir / "kept.png";
    std::ofstream(kept) << "an older PNG";
    const auto [run, over] = [&] {
        const FileSizeLimit limit(100);
        return std::pair{Viewer(Quoted(picture)), Viewer(Quoted(picture) + " " + Quoted(kept))};
    }();
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Output,
              "travesi-pic2png: " + picture.string() + ".png: cannot be written: File too large\n");
    EXPECT_FALSE(fs::exists(picture.string() + ".png"));
    EXPECT_EQ(over.ExitCode, 1);
    EXPECT_EQ(FileText(kept), "an older PNG");
    EXPECT_EQ(std::ranges::count_if(fs::directory_iterator(s.DumpDir),
                                    [](const fs::directory_entry& entry) {
                                        return entry.path().filename().string().starts_with(".");
                                    }),
              0);
    fs::remove_all(s.DumpDir);
}

// Lengths of the runs of equal pixels along a row or down a column.
std::vector<int> RunLengths(const IndexedImage& image, bool down, int at) {
    std::vector<int> runs;
    const int length = down ? image.Height : image.Width;
    for (int i = 0; i < length; ++i) {
        const int pixel = down ? image.At(at, i) : image.At(i, at);
        // The test i > 0 keeps the first pixel from looking before the edge and makes it open a
        // run, so runs is never empty when back() is called.
        const bool same = i > 0 && pixel == (down ? image.At(at, i - 1) : image.At(i - 1, at));
        if (same) {
            ++runs.back();
        } else {
            runs.push_back(1);
        }
    }
    return runs;
}

// In every mode a picture is saved in, --display gives the picture the size of a screenshot,
// 4:3, each PC pixel a block: whole rows repeated, columns as even as whole pixels allow.
TEST(Save, TheViewerShowsAPictureAsTheMonitorDid) {
    struct Expected {
        int Width, Height, DisplayWidth, DisplayHeight;
    };
    // Rows are repeated a whole number of times and the width follows from 4:3. For 720 x 348, 4 *
    // 348 = 1392 and 1392 * 4 / 3 = 1856; for 720 x 350, 1400 * 4 / 3 = 1866.7 is rounded to 1867.
    const std::vector<Expected> sizes{{320, 200, 1600, 1200},
                                      {640, 200, 1600, 1200},
                                      {640, 480, 1920, 1440},
                                      {720, 348, 1856, 1392},
                                      {720, 350, 1867, 1400}};
    const TempDir dir;
    int modes = 0;
    for (int driver = 1; driver <= 10; ++driver) {
        for (int mode = 0; mode <= 5; ++mode) {
            const std::optional<PictureFormat> format = PictureFormatOf({driver, mode});
            if (!format) {
                continue;
            }
            ++modes;
            SCOPED_TRACE("adapter " + std::to_string(driver) + " mode " + std::to_string(mode));
            // Pixels that alternate across and down: every block shows as a run of its own.
            std::vector<std::uint8_t> bytes(PictureSize(*format));
            // Width and height are stored less one, low byte first: 320 becomes 319, or 3F 01, and
            // 200 becomes 199, or C7 00.
            bytes[0] = static_cast<std::uint8_t>((format->Width - 1) & 0xFF);
            bytes[1] = static_cast<std::uint8_t>((format->Width - 1) >> 8);
            bytes[2] = static_cast<std::uint8_t>((format->Height - 1) & 0xFF);
            bytes[3] = static_cast<std::uint8_t>((format->Height - 1) >> 8);
            const std::size_t rowBytes =
                (bytes.size() - 6) / static_cast<std::size_t>(format->Height);
            // Starts after the 4 size bytes and stops before the last 2, which stay zero.
            for (std::size_t i = 4; i + 2 < bytes.size(); ++i) {
                const bool oddRow = (i - 4) / rowBytes % 2 == 1;
                // 0x33 is 00 11 00 11 in bits, so 2-bit pixels run 0 3 0 3; 0x55 makes single bits
                // alternate. Odd rows take the complement, 0xCC or 0xAA, so each pixel also
                // differs from the one above it.
                const std::uint8_t even = format->BitsPerPixel == 2 ? 0x33 : 0x55;
                bytes[i] = oddRow ? static_cast<std::uint8_t>(~even) : even;
            }
            // Only the first digit of the adapter goes into the name, so 10 is written as 1, just
            // as the viewer's usage says.
            const fs::path picture =
                dir / ("Xc." + std::to_string(driver).substr(0, 1) + std::to_string(mode));
            // The unnamed stream closes at the end of this statement, so the file is complete
            // before the viewer opens it.
            std::ofstream(picture, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            const fs::path plain = dir / "plain.png", shown = dir / "shown.png";
            // plain.png and shown.png are reused for every mode. After a failed run the old images
            // would still be there and could be compared by mistake, so the test stops instead.
            ASSERT_EQ(Viewer(Quoted(picture) + " " + Quoted(plain)).ExitCode, 0);
            ASSERT_EQ(Viewer(Quoted(picture) + " " + Quoted(shown) + " --display").ExitCode, 0);
            const IndexedImage pc = ReadIndexedPng(plain);
            const IndexedImage monitor = ReadIndexedPng(shown);
            ASSERT_EQ(pc.Width, format->Width);

            const auto size = std::ranges::find_if(sizes, [&](const Expected& e) {
                return e.Width == pc.Width && e.Height == pc.Height;
            });
            // size is dereferenced next. A new picture size needs its own row in sizes, or the
            // test ends here.
            ASSERT_NE(size, sizes.end());
            EXPECT_EQ(monitor.Width, size->DisplayWidth);
            EXPECT_EQ(monitor.Height, size->DisplayHeight);
            EXPECT_EQ(monitor.Palette, pc.Palette);
            EXPECT_EQ(monitor.At(0, 0), pc.At(0, 0));
            EXPECT_EQ(monitor.At(monitor.Width - 1, monitor.Height - 1),
                      pc.At(pc.Width - 1, pc.Height - 1));
            // Division rounds down: 1856 / 720 is 2 with 416 left over, so 416 columns are 3 wide
            // and the rest 2.
            const int across = monitor.Width / pc.Width, down = monitor.Height / pc.Height;
            for (const int row : {0, monitor.Height / 2, monitor.Height - 1}) {
                const std::vector<int> runs = RunLengths(monitor, false, row);
                EXPECT_EQ(runs.size(), static_cast<std::size_t>(pc.Width)) << "row " << row;
                EXPECT_TRUE(std::ranges::all_of(
                    runs, [&](int run) { return run == across || run == across + 1; }))
                    << "row " << row;
            }
            const std::vector<int> columnRuns = RunLengths(monitor, true, monitor.Width / 2);
            // Unlike the columns, rows get no leeway: each PC row must be exactly down pixels
            // high, such as 4 for 1392 / 348.
            EXPECT_EQ(columnRuns, std::vector<int>(static_cast<std::size_t>(pc.Height), down));
        }
    }
    // Without this floor the test would pass untried if PictureFormatOf gave no format for any
    // pair.
    EXPECT_GE(modes, 8);
}

} // namespace
