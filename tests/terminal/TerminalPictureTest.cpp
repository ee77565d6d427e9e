/*
 * Checks how an indexed framebuffer becomes a picture on a terminal, either as sixel data or as
 * character cells with colours. FitPicture supplies the area in cells, and SymbolColoursFor turns
 * the terminal's colour count into the kind of colours that SymbolPicture and TerminalColours work
 * with. Sixel output is decoded again with libsixel and compared pixel by pixel within a small
 * tolerance. Symbol output is checked by properties such as allowed glyphs, ink and colours, which
 * leaves the choice of the exact glyph open in most cases.
 */
#include "hosts/terminal/TerminalPicture.h"

#include "platform/GfxModes.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <sixel.h>
#include <vector>

namespace {

struct FitCase {
    int Columns, Rows, CellWidth, CellHeight;
    // Left column, top row, width and height, all in cells.
    CellArea Expected;
};

TEST(FitPicture, KeepsFourToThreeAndCentres) {
    const std::vector<FitCase> cases{
        {80, 25, 10, 20, {6, 0, 67, 25}},   // 670x500 pixels
        {80, 25, 0, 0, {6, 0, 67, 25}},     // unknown cells: twice as tall as wide
        {200, 50, 9, 18, {33, 0, 133, 50}}, // wide terminal: bars at the sides
        {40, 60, 10, 20, {0, 22, 40, 15}},  // tall terminal: bars above and below
        {80, 24, 8, 8, {24, 0, 32, 24}},    // square cells
        {1, 1, 10, 20, {0, 0, 1, 1}},       // never less than one cell
    };
    for (const FitCase& c : cases) {
        // The shorter side decides. With 80x25 cells of 10x20 the area is 800x500 pixels; 500 high
        // allows 667 wide, which rounds to 67 columns, and the 13 spare columns leave 6 on the
        // left. With 40x60 cells the width of 400 pixels allows a height of 300, which is 15 rows
        // with 22 above.
        EXPECT_EQ(FitPicture(c.Columns, c.Rows, c.CellWidth, c.CellHeight), c.Expected)
            << c.Columns << "x" << c.Rows << " cells of " << c.CellWidth << "x" << c.CellHeight;
    }
}

TEST(SymbolColoursFor, FollowsTheTerminalsColourCount) {
    EXPECT_EQ(SymbolColoursFor(0), SymbolColours::Monochrome);
    EXPECT_EQ(SymbolColoursFor(8), SymbolColours::Eight);
    EXPECT_EQ(SymbolColoursFor(16), SymbolColours::Sixteen);
    EXPECT_EQ(SymbolColoursFor(256), SymbolColours::Indexed240);
    // More than 256 colours brings no further kind: true colour terminals get the indexed colours
    // too.
    EXPECT_EQ(SymbolColoursFor(16777216), SymbolColours::Indexed240);
}

// The sixteen colours of the EGA/VGA palette.
const std::vector<Rgb> EGA_PALETTE{{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
                                   {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                                   {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                                   {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};

// 64x48 pixels: sixteen bands of 4 columns, one per colour, with a white
// diagonal across them.
std::vector<std::uint8_t> BandsWithDiagonal() {
    std::vector<std::uint8_t> pixels(64 * 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            // x / 4 runs from 0 to 15 over the 64 columns. The diagonal ends at x = 47 with the
            // last row, so it never reaches the last band.
            pixels[static_cast<std::size_t>(y * 64 + x)] =
                static_cast<std::uint8_t>(x == y ? 15 : x / 4);
        }
    }
    return pixels;
}

struct DecodedSixel {
    int Width = 0;
    int Height = 0;
    std::vector<Rgb> Pixels;
};

// Taken by value because libsixel wants a pointer to bytes that are not const.
DecodedSixel Decode(std::string sixel) {
    unsigned char* indices = nullptr;
    unsigned char* palette = nullptr;
    int width = 0, height = 0, colours = 0;
    const SIXELSTATUS status = sixel_decode_raw(reinterpret_cast<unsigned char*>(sixel.data()),
                                                static_cast<int>(sixel.size()), &indices, &width,
                                                &height, &palette, &colours, nullptr);
    // An ASSERT would need a function returning void. If a failed decode leaves width and height
    // at 0, the loop below does nothing.
    EXPECT_TRUE(SIXEL_SUCCEEDED(status));
    DecodedSixel decoded{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        // The decoder returns one palette index per pixel and three bytes per palette entry.
        const unsigned char* rgb = palette + 3 * indices[i];
        decoded.Pixels.push_back(Rgb{rgb[0], rgb[1], rgb[2]});
    }
    // The decoder allocates both buffers and the caller owns them, so they are released once the
    // colours are copied.
    std::free(indices);
    std::free(palette);
    return decoded;
}

// The tolerance of 3 covers the rounding, since one percent is 2.55 steps, and stays far below the
// 85 steps between the levels of the EGA palette.
bool Near(Rgb a, Rgb b) {
    // Sixel colours are whole percentages: 170 travels as 67% and comes back as 171.
    auto near = [](int x, int y) { return std::abs(x - y) <= 3; };
    return near(a.R, b.R) && near(a.G, b.G) && near(a.B, b.B);
}

TEST(SixelPicture, DecodesBackToTheFramebuffersColours) {
    const std::vector<std::uint8_t> pixels = BandsWithDiagonal();
    const IndexedPicture picture{64, 48, pixels, EGA_PALETTE};
    // 8x3 cells of 8x16 pixels: exactly the framebuffer's size, so nothing is scaled.
    const std::string sixel = SixelPicture(picture, 8, 3, 8, 16);
    ASSERT_TRUE(sixel.starts_with("\x1bP")) << "a device control string";
    // Esc and a backslash end the control string; without them the terminal would take the text
    // that follows as part of the picture.
    ASSERT_TRUE(sixel.ends_with("\x1b\\"));

    const DecodedSixel decoded = Decode(sixel);
    ASSERT_EQ(decoded.Width, 64);
    // Sixel data comes in bands of six rows, so the decoded picture may be higher than the source;
    // only the first 48 rows are compared.
    ASSERT_GE(decoded.Height, 48);
    int wrong = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Rgb want = EGA_PALETTE[pixels[static_cast<std::size_t>(y * 64 + x)]];
            const Rgb got = decoded.Pixels[static_cast<std::size_t>(y * decoded.Width + x)];
            // Every wrong pixel is counted but only the first five are reported, so a broken
            // picture does not flood the output. The order of the two conditions matters: the
            // counter moves only on a mismatch.
            if (!Near(want, got) && ++wrong <= 5) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << int(got.R) << " "
                              << int(got.G) << " " << int(got.B) << " instead of " << int(want.R)
                              << " " << int(want.G) << " " << int(want.B);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(SixelPicture, StretchesToTheCells) {
    const std::vector<std::uint8_t> pixels = BandsWithDiagonal();
    const IndexedPicture picture{64, 48, pixels, EGA_PALETTE};
    const DecodedSixel decoded = Decode(SixelPicture(picture, 20, 10, 10, 20));
    EXPECT_EQ(decoded.Width, 200);
    // 200 rows are 33 bands and two rows over, so both 198 and 204 are accepted.
    EXPECT_GT(decoded.Height, 200 - 6) << "whole sixel bands of six rows";
    // The left band (black) and the last (white) keep their colours when stretched.
    EXPECT_TRUE(Near(decoded.Pixels[100 * 200 + 2], Rgb{0, 0, 0}));
    // Columns are stretched by 200 / 64 = 3.125, so column 196 comes from source column 62, inside
    // the last band (60 to 63).
    EXPECT_TRUE(Near(decoded.Pixels[150 * 200 + 196], Rgb{255, 255, 255}));
}

const std::u32string_view BRAILLE_AND_BLOCKS =
    U" \u2580\u2581\u2582\u2583\u2584\u2585\u2586\u2587\u2588\u2589\u258A\u258B\u258C\u258D"
    U"\u258E\u258F\u2590\u2591\u2592\u2593\u2594\u2595\u2596\u2597\u2598\u2599\u259A\u259B"
    U"\u259C\u259D\u259E\u259F";

// Accepts the space, the block elements and the whole braille range, blank pattern included.
bool SymbolGlyph(char32_t glyph) {
    return (glyph >= 0x2800 && glyph <= 0x28FF) ||
           BRAILLE_AND_BLOCKS.find(glyph) != std::u32string_view::npos;
}

TEST(SymbolPicture, DrawsALineInItsColourOnBlack) {
    // 160x100, black with a white horizontal line across the middle, two pixels thick.
    std::vector<std::uint8_t> pixels(160 * 100, 0);
    for (int x = 0; x < 160; ++x) {
        pixels[static_cast<std::size_t>(50 * 160 + x)] = 15;
        pixels[static_cast<std::size_t>(51 * 160 + x)] = 15;
    }
    const IndexedPicture picture{160, 100, pixels, EGA_PALETTE};
    // Each cell covers 4x10 pixels, so pixel rows 50 and 51 both fall in cell row 5, the one
    // picked out below.
    const std::vector<SymbolCell> cells = SymbolPicture(picture, 40, 10, SymbolColours::Sixteen);
    ASSERT_EQ(cells.size(), 400u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(SymbolGlyph(cells[i].Glyph))
            << "cell " << i << ": U+" << std::hex << static_cast<unsigned>(cells[i].Glyph);
        const bool onTheLine = i / 40 == 5;
        if (!onTheLine) {
            // A cell looks black when its background is black and either the glyph has no ink or
            // the ink is black too.
            const bool black =
                cells[i].Background == 0 &&
                (cells[i].Glyph == U' ' || cells[i].Glyph == U'\u2800' || cells[i].Foreground == 0);
            EXPECT_TRUE(black) << "cell " << i << " off the line";
        }
    }
    // Scaled down, the line is a blend of white and black: light grey or white.
    auto light = [](int colour) { return colour == 7 || colour == 15; };
    for (std::size_t i = 5 * 40; i < 6 * 40; ++i) {
        EXPECT_TRUE(light(cells[i].Foreground) || light(cells[i].Background))
            << "cell " << i << " on the line: " << cells[i].Foreground << "/"
            << cells[i].Background;
    }
}

TEST(SymbolPicture, MonochromeLeavesColoursToTheTerminal) {
    std::vector<std::uint8_t> pixels(32 * 32, 1);
    const std::vector<Rgb> blackWhite{{0, 0, 0}, {255, 255, 255}};
    const IndexedPicture picture{32, 32, pixels, blackWhite};
    for (const SymbolCell& cell : SymbolPicture(picture, 4, 2, SymbolColours::Monochrome)) {
        // -1 is the ncurses number for the terminal's default colour.
        EXPECT_EQ(cell.Foreground, -1);
        EXPECT_EQ(cell.Background, -1);
        EXPECT_EQ(cell.Glyph, U'\u2588') << "all white: full blocks";
    }
}

// Every palette of every mode on every kind of terminal: the background alone shows as the
// terminal's background, and where the terminal has the colours, distinct colours stay
// distinct (the overlays are told apart by colour).
TEST(TerminalColours, NoDrawingColourIsTheTerminalsBackground) {
    const std::vector<std::pair<int, int>> modes{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4},
                                                 {2, 5}, {3, 0}, {3, 1}, {4, 1}, {5, 3},
                                                 {7, 0}, {9, 0}, {9, 1}, {9, 2}, {10, 0}};
    for (const auto& [driver, mode] : modes) {
        const std::optional<ModeFacts> facts = FindMode(driver, mode);
        // Fatal, because the facts are dereferenced right below.
        ASSERT_TRUE(facts) << driver << "/" << mode;
        for (const SymbolColours kind : {SymbolColours::Monochrome, SymbolColours::Eight,
                                         SymbolColours::Sixteen, SymbolColours::Indexed240}) {
            SCOPED_TRACE(std::string(facts->Name) + " on terminal kind " +
                         std::to_string(static_cast<int>(kind)));
            // The result has one terminal colour per palette entry, in the same order; entry 0 is
            // the background.
            const std::vector<int> terminal = TerminalColours(facts->Palette, kind);
            ASSERT_EQ(terminal.size(), facts->Palette.size());
            EXPECT_EQ(terminal[0], 0);
            std::set<int> shown;
            for (std::size_t index = 1; index < terminal.size(); ++index) {
                EXPECT_NE(terminal[index], 0) << "colour " << index;
                if (kind == SymbolColours::Indexed240) {
                    EXPECT_GE(terminal[index], 16) << "the theme's sixteen colours are not used";
                }
                shown.insert(terminal[index]);
            }
            if (kind == SymbolColours::Sixteen || kind == SymbolColours::Indexed240) {
                // A set drops duplicates, so it reaches this size only if no two drawing colours
                // share a terminal colour. Eight colours are too few for a palette of sixteen,
                // hence the condition.
                EXPECT_EQ(shown.size(), terminal.size() - 1);
            }
        }
    }
}

TEST(TerminalColours, EightColoursKeepTheHue) {
    // Blue, brown, dark grey and light red of the EGA palette.
    const std::vector<Rgb> palette{
        {0, 0, 0}, {0, 0, 170}, {170, 85, 0}, {85, 85, 85}, {255, 85, 85}};
    // Terminals number their colours differently from the PC: blue is 1 on the PC but 4 here, and
    // brown becomes yellow, 3. Dark grey goes to 7, since 0 would vanish into the background.
    EXPECT_EQ(TerminalColours(palette, SymbolColours::Eight), (std::vector<int>{0, 4, 3, 7, 1}));
}

TEST(SymbolPicture, KeepsALinePixelThinAcrossAWideScreen) {
    // 640x480 on 40x12 cells: sixteen pixels a cell across. A vertical and a horizontal
    // line one pixel thin, in dark blue, must mark every cell they cross.
    std::vector<std::uint8_t> pixels(640 * 480, 0);
    for (int i = 0; i < 640; ++i) {
        pixels[static_cast<std::size_t>(200 * 640 + i)] = 1;
    }
    for (int i = 0; i < 480; ++i) {
        pixels[static_cast<std::size_t>(i * 640 + 333)] = 1;
    }
    const IndexedPicture picture{640, 480, pixels, EGA_PALETTE};
    for (const SymbolColours kind : {SymbolColours::Monochrome, SymbolColours::Eight,
                                     SymbolColours::Sixteen, SymbolColours::Indexed240}) {
        const std::vector<SymbolCell> cells = SymbolPicture(picture, 40, 12, kind);
        // In monochrome the foreground is -1, which differs from 0 and so counts as ink.
        auto inked = [&](int column, int row) {
            const SymbolCell& cell = cells[static_cast<std::size_t>(row * 40 + column)];
            return cell.Glyph != U' ' && cell.Foreground != 0;
        };
        for (int column = 0; column < 40; ++column) {
            // A cell is 40 pixels high, so pixel row 200 lies in cell row 5.
            EXPECT_TRUE(inked(column, 200 * 12 / 480)) << "row line, column " << column;
        }
        for (int row = 0; row < 12; ++row) {
            // 333 * 40 / 640 is 20 in whole numbers: the line crosses cell column 20.
            EXPECT_TRUE(inked(333 * 40 / 640, row)) << "column line, row " << row;
        }
    }
}

} // namespace
