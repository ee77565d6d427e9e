#include "platform/GfxText.h"

#include <limits>

namespace {

// Glyph coordinates, and pens across a line of text, stay well within these.
constexpr std::size_t ACROSS_UNITS = 4096;
constexpr std::size_t DOWN_UNITS = 256;

// ScaleRounded(units, mul, div) for units from 0 up, stepped without dividing.
std::vector<std::int64_t> RoundedScales(std::size_t count, std::int64_t mul, std::int64_t div) {
    std::vector<std::int64_t> table(count);
    const std::int64_t wholeStep = mul / div, partStep = mul % div;
    std::int64_t whole = 0, part = div / 2;
    for (std::int64_t& entry : table) {
        entry = whole;
        whole += wholeStep;
        part += partStep;
        if (part >= div) {
            part -= div;
            ++whole;
        }
    }
    return table;
}

std::int64_t StrokedUnits(std::string_view text) {
    std::int64_t units = 0;
    for (const char c : text) {
        const StrokeGlyph glyph = StrokedGlyph(static_cast<std::uint8_t>(c));
        units += glyph.Right - glyph.Left;
    }
    return units;
}

} // namespace

ScaledFont::ScaledFont(const TextStyle& style)
    : style_(style), mx_(std::int64_t{style.Size} * style.Mx),
      my_(std::int64_t{style.Size} * style.My) {
    if (style.Font != BITMAP_FONT) {
        x_ = RoundedScales(ACROSS_UNITS, mx_, style.Dx);
        y_ = RoundedScales(DOWN_UNITS, my_, style.Dy);
    }
}

int TextHeightIn(const TextStyle& style) {
    if (style.Font == BITMAP_FONT) {
        return BITMAP_GLYPH_SIZE * style.Size;
    }
    const StrokeFontMetrics metrics = StrokedFontMetrics();
    return static_cast<int>(ScaleRounded(metrics.Baseline - metrics.CapTop,
                                         std::int64_t{style.Size} * style.My, style.Dy));
}

int TextWidthIn(const TextStyle& style, std::string_view text) {
    if (style.Font == BITMAP_FONT) {
        return static_cast<int>(std::int64_t{BITMAP_GLYPH_SIZE} * style.Size *
                                static_cast<std::int64_t>(text.size()));
    }
    return static_cast<int>(
        ScaleRounded(StrokedUnits(text), std::int64_t{style.Size} * style.Mx, style.Dx));
}

PixelRect StrokedTextBox(const ScaledFont& font, std::int64_t x, std::int64_t y,
                         std::string_view text, const PixelRect& clip) {
    constexpr std::int64_t FAR = std::numeric_limits<std::int64_t>::max();
    PixelRect box{FAR, FAR, -FAR, -FAR};
    text_detail::ForEachStrokedVertex(font, x, y, text, [&](Pixel point, bool) {
        box = {std::min(box.Left, point.X), std::min(box.Top, point.Y),
               std::max(box.Right, point.X), std::max(box.Bottom, point.Y)};
    });
    return {std::max(box.Left, clip.Left), std::max(box.Top, clip.Top),
            std::min(box.Right, clip.Right), std::min(box.Bottom, clip.Bottom)};
}
