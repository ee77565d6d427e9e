#include "hosts/common/ScreenImage.h"

#include "platform/Console.h"
#include "platform/Cp437.h"
#include "platform/TextFont.h"
#include "support/TextImage.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// Every glyph lights its top-left and bottom-right corners and its whole middle row, so cell
// edges and the ninth column show in the pixels.
std::array<std::uint8_t, 256 * 16> CornerFont() {
    std::array<std::uint8_t, 256 * 16> font{};
    for (std::size_t code = 0; code < 256; ++code) {
        font[code * 16 + 0] = 0x80;
        font[code * 16 + 8] = 0xFF;
        font[code * 16 + 15] = 0x01;
    }
    // The space stays empty, so a cell holding one shows background alone; the checks just outside
    // a written character rely on that.
    font[' ' * 16 + 0] = font[' ' * 16 + 8] = font[' ' * 16 + 15] = 0;
    return font;
}

std::span<const std::uint8_t, 16> CornerGlyph(std::uint8_t code) {
    // Built on the first call and kept until the program ends, so the spans handed out stay valid.
    static const std::array<std::uint8_t, 256 * 16> font = CornerFont();
    return std::span<const std::uint8_t, 16>(&font[std::size_t{code} * 16], 16);
}

const GlyphRows FONT = CornerGlyph;

Rgb Colour(int index) {
    return TextPalette()[static_cast<std::size_t>(index)];
}

TEST(TextRendering, GlyphFillsItsNinePixelCellInAttributeColours) {
    Console text;
    text.SetColours(14, 1);
    text.ClearScreen();
    text.MoveCursor(3, 2);
    text.Write("A");
    text.SetCursorShape(0x20, 0);
    const RgbImage image = TextImage(text, FONT, true);

    ASSERT_EQ(image.Width, 720);
    ASSERT_EQ(image.Height, 400);
    const int left = 2 * 9;
    const int top = 1 * 16;
    EXPECT_EQ(image.At(left, top), Colour(14));
    EXPECT_EQ(image.At(left + 1, top), Colour(1));
    EXPECT_EQ(image.At(left + 7, top + 15), Colour(14));
    EXPECT_EQ(image.At(left + 7, top + 8), Colour(14));
    EXPECT_EQ(image.At(left + 8, top + 8), Colour(1)) << "a letter's ninth column is blank";
    EXPECT_EQ(image.At(left - 1, top + 8), Colour(1));
    EXPECT_EQ(image.At(left + 9, top + 8), Colour(1));
    EXPECT_EQ(image.At(left, top - 1), Colour(1));
    EXPECT_EQ(image.At(left, top + 16), Colour(1));
}

TEST(TextRendering, LineDrawingCharactersContinueIntoTheNinthColumn) {
    struct Case {
        std::uint8_t Code;
        bool Continues;
    };
    for (const Case& c : {Case{0xBF, false}, Case{0xC0, true}, Case{0xC4, true}, Case{0xDF, true},
                          Case{0xE0, false}, Case{'-', false}}) {
        Console text;
        text.ClearScreen();
        text.MoveCursor(10, 5);
        text.WriteChar(c.Code);
        const RgbImage image = TextImage(text, FONT, false);
        const int ninth = 9 * 9 + 8;
        EXPECT_EQ(image.At(ninth, 4 * 16 + 8), Colour(c.Continues ? 15 : 0)) << int(c.Code);
        EXPECT_EQ(image.At(ninth, 4 * 16 + 0), Colour(0))
            << "only the eighth column repeats, code " << int(c.Code);
    }
}

TEST(TextRendering, BoxLinesOfThePcFontJoinAcrossCells) {
    Console text;
    text.ClearScreen();
    text.MoveCursor(1, 1);
    text.Write(Cp437("───H"));
    const RgbImage image = TextImage(text, TextGlyph, false);
    int lineRows = 0;
    for (int y = 0; y < 16; ++y) {
        if (TextGlyph(0xC4)[static_cast<std::size_t>(y)] != 0xFF) {
            continue;
        }
        ++lineRows;
        for (int x = 0; x < 3 * 9; ++x) {
            EXPECT_EQ(image.At(x, y), Colour(15)) << x << "," << y;
        }
    }
    EXPECT_GT(lineRows, 0) << "the line has a full row";
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(image.At(3 * 9 + 8, y), Colour(0)) << "H keeps a blank ninth column";
    }
}

TEST(TextRendering, AttributesUseTheSixteenPcColours) {
    const std::array<Rgb, 4> expected{Rgb{0, 0, 0}, Rgb{0, 0, 0xAA}, Rgb{0xAA, 0x55, 0},
                                      Rgb{0xFF, 0xFF, 0xFF}};
    const std::array<int, 4> indices{0, 1, 6, 15};
    for (std::size_t i = 0; i < indices.size(); ++i) {
        EXPECT_EQ(Colour(indices[i]), expected[i]);
    }
    Console text;
    text.SetColours(12, 7);
    text.ClearScreen();
    text.Write("X");
    const RgbImage image = TextImage(text, FONT, false);
    EXPECT_EQ(image.At(0, 0), Colour(12));
    EXPECT_EQ(image.At(1, 0), Colour(7));
}

TEST(TextRendering, CursorShapeGivesTheLinesOfTheCell) {
    struct Case {
        std::uint8_t Start, End;
        std::optional<CursorLines> Lines;
    };
    for (const Case& c :
         {Case{6, 7, CursorLines{14, 15}}, Case{0, 7, CursorLines{0, 15}},
          Case{4, 7, CursorLines{8, 15}}, Case{13, 14, CursorLines{13, 14}},
          Case{0x20, 0, std::nullopt}, Case{0x26, 7, std::nullopt}, Case{7, 6, std::nullopt}}) {
        EXPECT_EQ(CursorCellLines(c.Start, c.End), c.Lines) << int(c.Start) << "," << int(c.End);
    }
}

TEST(TextRendering, VisibleCursorBlinksAsAnUnderlineInTheCharacterColour) {
    Console text;
    text.SetColours(10, 0);
    text.ClearScreen();
    text.MoveCursor(5, 3);
    text.SetCursorShape(6, 7);
    const int left = 4 * 9;
    const int top = 2 * 16;

    const RgbImage lit = TextImage(text, FONT, true);
    for (int x = left; x < left + 9; ++x) {
        EXPECT_EQ(lit.At(x, top + 14), Colour(10));
        EXPECT_EQ(lit.At(x, top + 15), Colour(10));
        EXPECT_EQ(lit.At(x, top + 13), Colour(0));
    }
    EXPECT_EQ(TextImage(text, FONT, false).At(left, top + 15), Colour(0));
    text.SetCursorShape(0x20, 0);
    EXPECT_EQ(TextImage(text, FONT, true).At(left, top + 15), Colour(0));
}

TEST(TextRendering, CursorPastTheLastColumnStaysOnColumn80) {
    Console text;
    text.ClearScreen();
    text.MoveCursor(80, 25);
    text.Write("x");
    ASSERT_EQ(text.CursorColumn(), 81);
    const RgbImage image = TextImage(text, FONT, true);
    EXPECT_EQ(image.At(79 * 9 + 4, 24 * 16 + 15), Colour(15));
}

TEST(GraphicsRendering, FramebufferShowsThroughThePalette) {
    const std::array<Rgb, 4> palette{Rgb{0, 0, 0}, Rgb{0x55, 0xFF, 0xFF}, Rgb{0xFF, 0x55, 0xFF},
                                     Rgb{0xFF, 0xFF, 0xFF}};
    // Two rows of four, the second the reverse of the first, so swapped rows would show: (0, 1) is
    // entry 4 with value 3, and (2, 1) is entry 6 with value 1.
    const std::array<std::uint8_t, 8> framebuffer{0, 1, 2, 3, 3, 2, 1, 0};
    const RgbImage image = RenderGraphics(4, 2, framebuffer, palette);
    ASSERT_EQ(image.Width, 4);
    ASSERT_EQ(image.Height, 2);
    EXPECT_EQ(image.At(1, 0), palette[1]);
    EXPECT_EQ(image.At(3, 0), palette[3]);
    EXPECT_EQ(image.At(0, 1), palette[3]);
    EXPECT_EQ(image.At(2, 1), palette[1]);
}

} // namespace
