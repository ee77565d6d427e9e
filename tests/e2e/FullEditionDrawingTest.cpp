#include "support/Session.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

const std::vector<std::string> FULL = {"--edition=full"};

// Credits, then the six coefficients typed in order, confirmed, the analysis left.
std::string Conic(const std::array<const char*, 6>& coefficients) {
    std::string keys = "x";
    for (const char* coefficient : coefficients) {
        keys += std::string(coefficient) + "<Enter>";
    }
    return keys + "s ";
}

// The demo edition cannot type these; it gets the start-up conic's y^2 and known term and
// the full one all six.
struct FamilyCase {
    const char* Name;
    std::array<const char*, 6> Coefficients;
};

constexpr FamilyCase FAMILIES[] = {
    {"ellipse x^2 + 4y^2 - 4 = 0", {"1", "0", "4", "0", "0", "-4"}},
    {"circle x^2 + y^2 - 4 = 0", {"1", "0", "1", "0", "0", "-4"}},
    {"start-up hyperbola", {"", "", "", "", "", ""}},
    {"parabola y^2 - 4x = 0", {"0", "0", "1", "-4", "0", "0"}},
    {"rotated parabola x^2 + 2xy + y^2 - 3x + 5y + 1 = 0", {"1", "2", "1", "-3", "5", "1"}},
};

constexpr std::array<const char*, 8> ADAPTERS{"cga",     "mcga", "ega", "ega64",
                                              "egamono", "herc", "vga", "pc3270"};

// 10 on the 16-colour modes, 2 on the four-colour ones, the one colour of the others.
int ExpectedColour(std::size_t paletteSize) {
    const std::map<std::size_t, int> colours{{16, 10}, {4, 2}, {2, 1}};
    return colours.at(paletteSize);
}

TEST(FullEditionDrawing, KeySixTwiceRestoresEveryPixelOnEveryAdapter) {
    for (const char* adapter : ADAPTERS) {
        for (const FamilyCase& family : FAMILIES) {
            SCOPED_TRACE(std::string(adapter) + ", " + family.Name);
            const Session s = RunSession(Conic(family.Coefficients) + DRAWING +
                                             "<dump:before>6<dump:on>6<dump:after><Esc>6",
                                         {"--edition=full", std::string("--adapter=") + adapter});
            EXPECT_EQ(s.ExitCode, 0);
            const IndexedImage before = ReadIndexedPng(s.Png("before"));
            const IndexedImage on = ReadIndexedPng(s.Png("on"));
            EXPECT_EQ(ReadIndexedPng(s.Png("after")).Pixels, before.Pixels);
            const int colour = ExpectedColour(before.Palette.size());
            int flipped = 0;
            for (std::size_t i = 0; i < before.Pixels.size(); ++i) {
                if (on.Pixels[i] != before.Pixels[i]) {
                    ASSERT_EQ(on.Pixels[i], before.Pixels[i] ^ colour) << i;
                    ++flipped;
                }
            }
            // At least a focus's cross: every one of these has a focus in the window.
            EXPECT_GE(flipped, 13);
        }
    }
}

// Pixels that differ between two pictures of the same mode, all left of `column`.
void ExpectDifferentOnlyLeftOf(const IndexedImage& a, const IndexedImage& b, int column) {
    ASSERT_EQ(a.Pixels.size(), b.Pixels.size());
    int differing = 0;
    for (int y = 0; y < a.Height; ++y) {
        for (int x = 0; x < a.Width; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                ASSERT_LT(x, column) << x << "," << y;
                ++differing;
            }
        }
    }
    EXPECT_GT(differing, 0);
}

// The frame of the VGA drawing starts at column 160; the text column lies left of it.
constexpr int TEXT_COLUMN_END = 159;

// The same conics in both editions: x^2 + 2xy + c y^2 + 3x + 4y + f = 0.
struct EditionsCase {
    const char* Name;
    const char* DemoEntries; // c, then f
    std::array<const char*, 6> FullEntries;
    bool FociListed;
};

TEST(FullEditionDrawing, TheSixthCommandIsListedForTheConicsWithFociOnly) {
    const EditionsCase cases[] = {
        {"hyperbola", "<Enter><Enter>", {"", "", "", "", "", ""}, true},
        {"parabola", "1<Enter><Enter>", {"", "", "1", "", "", ""}, true},
        {"ellipse", "2<Enter><Enter>", {"", "", "2", "", "", ""}, true},
        {"two intersecting lines", "<Enter>2<Enter>", {"", "", "", "", "", "2"}, false},
    };
    for (const EditionsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string keys = DRAWING + "<dump:before>6<dump:after><Esc>6";
        const Session full = RunSession(Conic(c.FullEntries) + keys, FULL);
        const Session demo = RunSession("x" + std::string(c.DemoEntries) + "s " + keys);
        EXPECT_EQ(full.ExitCode, 0);
        EXPECT_EQ(demo.ExitCode, 0);
        const IndexedImage fullBefore = ReadIndexedPng(full.Png("before"));
        const IndexedImage demoBefore = ReadIndexedPng(demo.Png("before"));
        // The demo ignores the key; so does the full edition where it lists no sixth command.
        EXPECT_EQ(ReadIndexedPng(demo.Png("after")).Pixels, demoBefore.Pixels);
        if (c.FociListed) {
            ExpectDifferentOnlyLeftOf(fullBefore, demoBefore, TEXT_COLUMN_END);
            EXPECT_NE(ReadIndexedPng(full.Png("after")).Pixels, fullBefore.Pixels);
        } else {
            EXPECT_EQ(fullBefore.Pixels, demoBefore.Pixels);
            EXPECT_EQ(ReadIndexedPng(full.Png("after")).Pixels, fullBefore.Pixels);
        }
    }
}

TEST(FullEditionDrawing, AParabolaStillIgnoresKeyFive) {
    const Session s = RunSession(Conic({"0", "0", "1", "-4", "0", "0"}) + DRAWING +
                                     "<dump:before>5<dump:after><Esc>6",
                                 FULL);
    EXPECT_EQ(s.ExitCode, 0);
    EXPECT_EQ(ReadIndexedPng(s.Png("after")).Pixels, ReadIndexedPng(s.Png("before")).Pixels);
}

// Print and save leave the list out of the picture, the sixth line too, and draw it again.
TEST(FullEditionDrawing, PrintAndSaveClearAndRestoreTheGrownBand) {
    // Resolution chooser entry 0, CGA C1 through the CGA driver: a mode that can be saved.
    const std::string keys = "410" + DRAWING +
                             "<dump:before>3<dump:printed>2<Enter>iperbole<Enter><Enter>"
                             "<dump:saved><Esc>6";
    const Session full = RunSession(Conic({"", "", "", "", "", ""}) + keys, FULL);
    const Session demo = RunSession(TO_MENU + keys);
    EXPECT_EQ(full.ExitCode, 0);
    EXPECT_EQ(demo.ExitCode, 0);
    const IndexedImage before = ReadIndexedPng(full.Png("before"));
    EXPECT_EQ(ReadIndexedPng(full.Png("printed")).Pixels, before.Pixels);
    EXPECT_EQ(ReadIndexedPng(full.Png("saved")).Pixels, before.Pixels);
    EXPECT_EQ(ReadIndexedPng(full.DumpDir / "STAMPA-001.png").Pixels,
              ReadIndexedPng(demo.DumpDir / "STAMPA-001.png").Pixels);
    EXPECT_EQ(FileText(full.DumpDir / "IPERBOLEc.11"), FileText(demo.DumpDir / "IPERBOLEc.11"));
    EXPECT_FALSE(FileText(full.DumpDir / "IPERBOLEc.11").empty());

    // The stroked font of the VGA start mode.
    const std::string print = DRAWING + "<dump:before>3<dump:printed><Esc>6";
    const Session fullVga = RunSession(Conic({"", "", "", "", "", ""}) + print, FULL);
    const Session demoVga = RunSession(TO_MENU + print);
    EXPECT_EQ(ReadIndexedPng(fullVga.Png("printed")).Pixels,
              ReadIndexedPng(fullVga.Png("before")).Pixels);
    EXPECT_EQ(ReadIndexedPng(fullVga.DumpDir / "STAMPA-001.png").Pixels,
              ReadIndexedPng(demoVga.DumpDir / "STAMPA-001.png").Pixels);
}

} // namespace
