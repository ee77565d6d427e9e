#pragma once

#include "platform/GfxBitmapFont.h"
#include "platform/GfxRaster.h"
#include "platform/GfxStrokeFont.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

inline constexpr int BITMAP_FONT = 0;
inline constexpr int STROKED_FONT = 1;

// Font 0 is the 8x8 bitmap font enlarged size times; font 1 is the stroked font, one
// font unit a pixel at size 1, scaled by size * mx / dx across and size * my / dy down.
struct TextStyle {
    int Font = BITMAP_FONT;
    int Size = 1;
    int Mx = 1, Dx = 1, My = 1, Dy = 1;
    bool operator==(const TextStyle&) const = default;
};

int TextHeightIn(const TextStyle& style);
int TextWidthIn(const TextStyle& style, std::string_view text);
// Left edge of each character of a text and the right edge of the last, from the text's x.
std::vector<std::int64_t> CharacterEdges(const TextStyle& style, std::string_view text);

// value * mul / div rounded to the nearest integer, halves away from zero.
inline std::int64_t ScaleRounded(std::int64_t value, std::int64_t mul, std::int64_t div) {
    const std::int64_t product = value * mul;
    const std::int64_t half = div / 2;
    return product >= 0 ? (product + half) / div : -((-product + half) / div);
}

// The pixels of one stroked glyph, each once, from its whole-pixel origin.
struct GlyphPixels {
    std::int64_t LeftmostUnits = 0; // of its vertices, from its pen position
    PixelRect Box;                  // of the offsets
    std::vector<std::array<std::int16_t, 2>> Offsets;
};

// A text style with the stroked font's scaling prepared once: the rounded scale of every
// coordinate a text is likely to use is looked up instead of divided out at each vertex, and
// each glyph's pixels are walked once for each fraction of a pixel its pen falls on.
class ScaledFont {
public:
    explicit ScaledFont(const TextStyle& style = {});

    const TextStyle& Style() const { return style_; }
    // ScaleRounded(units, Size * Mx, Dx) and ScaleRounded(units, Size * My, Dy).
    std::int64_t X(std::int64_t units) const { return Scaled(x_, units, mx_, style_.Dx); }
    std::int64_t Y(std::int64_t units) const { return Scaled(y_, units, my_, style_.Dy); }

    // The pixels of the glyph whose pen is pen units from its text's start, from (x + origin, y)
    // for a text at (x, y); nullptr where the glyph must be walked stroke by stroke (large
    // scales, and glyphs reaching left of the text's start, whose rounding is mirrored).
    const GlyphPixels* Prepared(std::uint8_t code, std::int64_t pen, std::int64_t& origin);

private:
    static std::int64_t Scaled(const std::vector<std::int64_t>& table, std::int64_t units,
                               std::int64_t mul, std::int64_t div) {
        const std::uint64_t magnitude =
            units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
        if (magnitude >= table.size()) {
            return ScaleRounded(units, mul, div);
        }
        // Rounding halves away from zero is symmetric.
        return units < 0 ? -table[magnitude] : table[magnitude];
    }

    GlyphPixels WalkedGlyph(const StrokeGlyph& glyph, std::int64_t pen, std::int64_t origin,
                            std::int64_t leftmost) const;

    struct PreparedGlyph {
        std::int64_t Fraction; // of a pixel, in 1/Dx, where its pen falls
        GlyphPixels Pixels;
    };

    TextStyle style_;
    std::int64_t mx_, my_;
    std::vector<std::int64_t> x_, y_; // from 0 units up; x_ as far as prepared glyphs reach
    bool prepares_ = false;
    // By code; a code has as many fractions as its texts' pens fall on, a few in practice.
    std::array<std::vector<PreparedGlyph>, 256> glyphs_;
    std::size_t preparedCount_ = 0;
};

namespace text_detail {

// Calls visit(point, penDown) for each vertex of the glyph with its pen at pen units from the
// start of a text at (x, y): a stroke runs from the previous point to one with the pen down.
// A glyph's first vertex always lifts the pen.
template <typename Visit>
void ForEachGlyphVertex(const ScaledFont& font, std::int64_t x, std::int64_t y, std::int64_t pen,
                        const StrokeGlyph& glyph, Visit visit) {
    const int capTop = StrokedFontMetrics().CapTop;
    for (const StrokeVertex& v : glyph.Vertices) {
        visit(Pixel{x + font.X(pen + v.X - glyph.Left), y + font.Y(v.Y - capTop)}, v.PenDown);
    }
}

template <typename Visit>
void ForEachGlyphStrokePixel(const ScaledFont& font, std::int64_t x, std::int64_t y,
                             std::int64_t pen, const StrokeGlyph& glyph, const PixelRect& clip,
                             Visit visit) {
    Pixel previous{0, 0};
    ForEachGlyphVertex(font, x, y, pen, glyph, [&](Pixel point, bool penDown) {
        if (penDown) {
            ForEachLinePixel(previous.X, previous.Y, point.X, point.Y, clip, visit);
        }
        previous = point;
    });
}

} // namespace text_detail

// Calls visit(x, y) for every visible pixel of text (CP437) with its top-left corner at
// (x, y). Bitmap glyphs visit each pixel once; strokes that cross or touch visit a pixel
// again, so a caller that must set each pixel once keeps a mask over StrokedTextBox.
template <typename Visit>
void ForEachTextPixel(ScaledFont& font, std::int64_t x, std::int64_t y, std::string_view text,
                      const PixelRect& clip, Visit visit) {
    const TextStyle& style = font.Style();
    if (style.Font != BITMAP_FONT) {
        std::int64_t pen = 0;
        for (const char c : text) {
            const auto code = static_cast<std::uint8_t>(c);
            const StrokeGlyph glyph = StrokedGlyph(code);
            std::int64_t origin = 0;
            if (const GlyphPixels* prepared = font.Prepared(code, pen, origin)) {
                const std::int64_t left = x + origin;
                const PixelRect& box = prepared->Box;
                const bool inside = clip.Contains(left + box.Left, y + box.Top) &&
                                    clip.Contains(left + box.Right, y + box.Bottom);
                for (const auto& [dx, dy] : prepared->Offsets) {
                    if (inside || clip.Contains(left + dx, y + dy)) {
                        visit(left + dx, y + dy);
                    }
                }
            } else {
                text_detail::ForEachGlyphStrokePixel(font, x, y, pen, glyph, clip, visit);
            }
            pen += glyph.Right - glyph.Left;
        }
        return;
    }
    const std::int64_t size = style.Size;
    const std::int64_t cell = BITMAP_GLYPH_SIZE * size;
    const std::int64_t firstRow = std::max(y, clip.Top);
    const std::int64_t lastRow = std::min(y + cell - 1, clip.Bottom);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::int64_t left = x + static_cast<std::int64_t>(i) * cell;
        if (left > clip.Right || left + cell <= clip.Left) {
            continue;
        }
        const auto rows = BitmapGlyph(static_cast<std::uint8_t>(text[i]));
        const std::int64_t firstColumn = std::max(left, clip.Left);
        const std::int64_t lastColumn = std::min(left + cell - 1, clip.Right);
        for (std::int64_t py = firstRow; py <= lastRow; ++py) {
            const std::uint8_t bits = rows[static_cast<std::size_t>((py - y) / size)];
            for (std::int64_t px = firstColumn; px <= lastColumn; ++px) {
                if (bits & (0x80 >> ((px - left) / size))) {
                    visit(px, py);
                }
            }
        }
    }
}

// The part of clip where the stroked text can have pixels: the box of its vertices, since
// every stroke lies between two of them. Empty (Right < Left) when nothing is visible.
PixelRect StrokedTextBox(const ScaledFont& font, std::int64_t x, std::int64_t y,
                         std::string_view text, const PixelRect& clip);
