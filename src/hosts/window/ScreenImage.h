#pragma once

#include "platform/Graphics.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class Console;

// RGB pixels row by row, as the window and the screenshots show them.
struct RgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<Rgb> Pixels;
    const Rgb& At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};

// The 8x16 glyph of a CP437 code: 16 rows of one byte, the leftmost pixel in the top bit.
using GlyphRows = std::span<const std::uint8_t, 16> (*)(std::uint8_t code);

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

// The text screen; cursorLit is the blink phase in which a visible cursor shows.
RgbImage RenderText(const Console& text, GlyphRows glyphOf, bool cursorLit);

// The framebuffer of a graphics mode through its palette.
RgbImage RenderGraphics(int width, int height, std::span<const std::uint8_t> framebuffer,
                        std::span<const Rgb> palette);
