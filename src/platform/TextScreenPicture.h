#pragma once

#include "platform/Graphics.h"
#include "platform/TextFont.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class Console;

// A screen as colour indices into Palette, row by row.
struct ScreenPicture {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Pixels;
    std::vector<Rgb> Palette;
};

// The VGA text mode: 80x25 cells of 9x16 pixels.
inline constexpr int CELL_WIDTH = 9;
inline constexpr int CELL_HEIGHT = 16;
inline constexpr int TEXT_WIDTH = 80 * CELL_WIDTH;
inline constexpr int TEXT_HEIGHT = 25 * CELL_HEIGHT;

// The sixteen colours of the text attributes.
std::span<const Rgb, 16> TextPalette();

// The scan lines of a character cell that the cursor fills.
struct CursorLines {
    int First = 0;
    int Last = 0;
    bool operator==(const CursorLines&) const = default;
};

// The BIOS cursor shape is given for the 8-line cell of the CGA; the VGA stretches it over its
// 16 lines. nullopt when the shape hides the cursor.
std::optional<CursorLines> CursorCellLines(std::uint8_t startLine, std::uint8_t endLine);

// The 8x16 glyph of a CP437 code (TextGlyph, or a test's own font).
using GlyphRows = std::span<const std::uint8_t, TEXT_GLYPH_HEIGHT> (*)(std::uint8_t code);

// The text screen as the VGA shows it; cursorLit is the blink phase in which a visible cursor
// shows.
ScreenPicture TextScreenPicture(const Console& text, GlyphRows glyphOf, bool cursorLit);
