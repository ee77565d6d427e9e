#include "hosts/common/Dumps.h"
#include "platform/Cp437.h"
#include "support/Session.h"
#include "support/TestPc.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HeadlessHost, BusyTokenDecidesWhatPollsSee) {
    // Until a busy token is met, polls see nothing. <busy:2> makes the next two polls fail before
    // Esc shows, and it then stays until read; <busy:0> shows F1 at once.
    TestPc pc("a<busy:2><Esc><busy:0><F1>");
    Keyboard& keys = pc.Pc.Kbd;
    EXPECT_FALSE(keys.KeyWaiting()); // "a" is for blocking reads only
    EXPECT_EQ(keys.ReadChar(), 'a');
    EXPECT_FALSE(keys.KeyWaiting());
    EXPECT_FALSE(keys.KeyWaiting());
    EXPECT_TRUE(keys.KeyWaiting());
    EXPECT_TRUE(keys.KeyWaiting());
    EXPECT_EQ(keys.ReadChar(), 27);
    EXPECT_TRUE(keys.KeyWaiting());
    EXPECT_EQ(keys.ReadChar(), 0);
    EXPECT_TRUE(keys.KeyWaiting()); // the scan code follows its 0
    EXPECT_EQ(keys.ReadChar(), 0x3B);
    EXPECT_FALSE(keys.KeyWaiting());
    EXPECT_THROW(keys.ReadChar(), ScriptExhausted);
}

TEST(Dumps, TextDumpAndStateFormat) {
    TestPc pc;
    pc.Pc.Con.MoveCursor(3, 2);
    pc.Pc.Con.Write(Cp437("perché  "));
    pc.Pc.Con.MoveCursor(80, 25);
    pc.Pc.Con.WriteChar(0x01);
    // Row 1 is empty, row 2 loses its trailing blanks, rows 3 to 24 are the 22 bare line ends, and
    // row 25 keeps the 79 blanks before column 80.
    std::string expected = "\n  perché\n" + std::string(22, '\n') + std::string(79, ' ') + "☺\n";
    EXPECT_EQ(TextDump(pc.Pc.Con), expected);
    pc.Pc.Con.MoveCursor(7, 9);
    EXPECT_EQ(StateJson(pc.Pc.Monitor()),
              "{\"display\":\"text\",\"cursor\":{\"col\":7,\"row\":9,\"visible\":true},"
              "\"adapter\":0,\"driver\":0,\"mode\":0,\"maxx\":0,\"maxy\":0}\n");

    const TempDir dir;
    WriteDump(pc.Pc.Monitor(), dir, "screen");
    EXPECT_EQ(Contents(dir / "screen.txt"), TextDump(pc.Pc.Con));
    EXPECT_EQ(Contents(dir / "screen.json"), StateJson(pc.Pc.Monitor()));
}

TEST(Dumps, GraphicsDumpIsAnIndexedPngOfTheMode) {
    TestPc pc;
    pc.Pc.Gfx.InstallDriver(LinkedDriver::EgaVga);
    // Both go in as 0; the JSON below reports the driver as 9.
    int driver = 0, mode = 0;
    pc.Pc.Gfx.InitGraph(driver, mode);
    pc.Pc.Gfx.EnterGraphMode(2);
    pc.Pc.Gfx.PlotPixel(3, 4, 14);
    const TempDir dir;
    WriteDump(pc.Pc.Monitor(), dir, "drawing");
    // Read back as palette indexes, so pixel 14 is compared as a number and its colour separately.
    IndexedImage image = ReadIndexedPng(dir / "drawing.png");
    EXPECT_EQ(image.Width, 640);
    EXPECT_EQ(image.Height, 480);
    EXPECT_EQ(image.At(3, 4), 14);
    EXPECT_EQ(image.At(0, 0), 0);
    ASSERT_EQ(image.Palette.size(), 16u);
    EXPECT_EQ(image.Palette[14], (Rgb{0xFF, 0xFF, 0x55}));
    EXPECT_EQ(Contents(dir / "drawing.json"),
              "{\"display\":\"graphics\",\"cursor\":{\"col\":1,\"row\":1,\"visible\":true},"
              "\"adapter\":9,\"driver\":9,\"mode\":2,\"maxx\":639,\"maxy\":479}\n");
}

} // namespace
