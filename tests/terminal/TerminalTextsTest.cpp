/*
 * Checks how texts recorded in pixel positions become characters on the terminal's cells, and how
 * their pixels are taken out of the picture. Bitmap builds the recorded texts and RowText turns
 * the resulting cells back into strings that can be compared by eye. TextCells and WithoutTextInk
 * belong together: the first shows a text as characters, the second removes its drawn form from
 * the pixels.
 */
#include "hosts/terminal/TerminalTexts.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A text in the 8x8 font at (x, y) of a screen, as the device records it.
DrawnText Bitmap(std::int64_t x, std::int64_t y, std::string text, int colour = 15) {
    // The width is read before the text is moved from. The box includes its last pixel: four
    // characters at x = 0 span 0 to 31.
    const auto width = static_cast<std::int64_t>(8 * text.size());
    return DrawnText{x, y, std::move(text), TextStyle{}, {x, y, x + width - 1, y + 7}, colour};
}

std::string RowText(const std::vector<TextCell>& cells, int row, int columns) {
    // Cells without a character stay dots, so blanks that let the picture through show up as dots
    // too.
    std::string text(static_cast<std::size_t>(columns), '.');
    for (const TextCell& cell : cells) {
        if (cell.Row == row) {
            text[static_cast<std::size_t>(cell.Column)] = static_cast<char>(cell.Glyph);
        }
    }
    return text;
}

struct PlacementCase {
    const char* What;
    std::vector<DrawnText> Texts;
    std::vector<std::string> Rows; // on 20x4 cells of a 320x32 screen: 16x8 pixels a cell
};

TEST(TextCells, PutsEachTextWhereItStandsOnThePc) {
    const std::vector<PlacementCase> cases{
        {"at the nearest cell, a character a cell, blanks see-through",
         {Bitmap(0, 0, "ab c"), Bitmap(160, 16, "x")},
         {"ab.c................", "....................", "..........x.........",
          "...................."}},
        {"a typed character goes on after its prompt",
         {Bitmap(0, 8, "Drive? "), Bitmap(56, 8, "C"), Bitmap(64, 8, "D")},
         {"....................", "Drive?.CD...........", "....................",
          "...................."}},
        {"two lines on one row: the later one moves down",
         {Bitmap(0, 0, "one"), Bitmap(0, 2, "two"), Bitmap(0, 8, "six")},
         {"one.................", "two.................", "six.................",
          "...................."}},
        {"no room below: the line moves up",
         {Bitmap(0, 24, "low"), Bitmap(0, 28, "end")},
         {"....................", "....................", "end.................",
          "low................."}},
        {"a long text runs on and stops at the edge",
         {Bitmap(288, 0, "abcdef")},
         {"..................ab", "....................", "....................",
          "...................."}},
    };
    for (const PlacementCase& c : cases) {
        // A text at (160, 16) starts at column 160 / 16 = 10, row 16 / 8 = 2. A character at x =
        // 56 would fall in column 3 or 4 by itself, but it starts where the seven-character prompt
        // ends, so it takes column 7.
        const std::vector<TextCell> cells = TextCells(c.Texts, 320, 32, 20, 4);
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(RowText(cells, row, 20), c.Rows[static_cast<std::size_t>(row)])
                << c.What << ", row " << row;
        }
    }
}

TEST(TextCells, KeepsTheTextsColourAndShowsThePcCharacters) {
    const std::vector<DrawnText> texts{Bitmap(0, 0, "\x8a=", 3)};
    const std::vector<TextCell> cells = TextCells(texts, 320, 32, 20, 4);
    // Byte 0x8A is è in CP437. The cells list column, row, glyph and colour.
    EXPECT_EQ(cells, (std::vector<TextCell>{{0, 0, U'\u00e8', 3}, {1, 0, U'=', 3}}));
}

TEST(WithoutTextInk, TakesAwayTheTextsPixelsOnly) {
    const int width = 32, height = 16;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height), 0);
    const PixelRect screen{0, 0, width - 1, height - 1};
    ScaledFont font;
    // The text is drawn with the same colour index, 15, that Bitmap records by default.
    ForEachTextPixel(font, 0, 0, "HI", screen, [&](std::int64_t x, std::int64_t y) {
        pixels[static_cast<std::size_t>(y * width + x)] = 15;
    });
    for (int x = 0; x < width; ++x) {
        pixels[static_cast<std::size_t>(12 * width + x)] = 9; // a line below the text
    }
    // The colours play no part here; only indices are compared.
    const std::vector<Rgb> palette(16);
    const IndexedPicture picture{width, height, pixels, palette};
    const std::vector<DrawnText> texts{Bitmap(0, 0, "HI")};
    const std::vector<std::uint8_t> plain = WithoutTextInk(picture, texts);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The text's pixels go back to index 0, while the line in row 12 keeps its 9 because
            // it lies below the text's rows 0 to 7.
            EXPECT_EQ(plain[static_cast<std::size_t>(y * width + x)], y == 12 ? 9 : 0)
                << x << "," << y;
        }
    }
}

} // namespace
