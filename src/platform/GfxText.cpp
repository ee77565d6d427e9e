#include "platform/GfxText.h"

#include <limits>

namespace {

// Glyph coordinates, and pens across a line of text, stay well within these.
constexpr std::size_t ACROSS_UNITS = 4096;
constexpr std::size_t DOWN_UNITS = 256;
// Glyphs are prepared up to this many pixels a font unit, for so many fractions of a pixel,
// and so many at a time: a few hundred bytes each.
constexpr std::int64_t PREPARED_SCALE = 4;
constexpr std::int64_t PREPARED_FRACTIONS = 1024;
constexpr std::size_t PREPARED_GLYPHS = 4096;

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

// The width of so many characters, the stroked font's being units font units across.
int WidthOf(const TextStyle& style, std::size_t characters, std::int64_t units) {
    if (style.Font == BITMAP_FONT) {
        return static_cast<int>(std::int64_t{BITMAP_GLYPH_SIZE} * style.Size *
                                static_cast<std::int64_t>(characters));
    }
    return static_cast<int>(ScaleRounded(units, std::int64_t{style.Size} * style.Mx, style.Dx));
}

} // namespace

ScaledFont::ScaledFont(const TextStyle& style)
    : style_(style), mx_(std::int64_t{style.Size} * style.Mx),
      my_(std::int64_t{style.Size} * style.My) {
    if (style.Font != BITMAP_FONT) {
        y_ = RoundedScales(DOWN_UNITS, my_, style.Dy);
        prepares_ = style.Dx <= PREPARED_FRACTIONS && mx_ <= PREPARED_SCALE * style.Dx &&
                    my_ <= PREPARED_SCALE * style.Dy;
    }
}

// With the pen at pen units, a vertex u units further lies at round((pen + u) * mx / dx); when
// that is not negative, it is pen * mx / dx whole pixels plus a part that depends only on u and
// on the fraction pen * mx % dx. So a glyph walked once serves every pen with that fraction.
const GlyphPixels* ScaledFont::Prepared(std::uint8_t code, std::int64_t pen, std::int64_t& origin) {
    if (!prepares_) {
        return nullptr;
    }
    const std::int64_t product = pen * mx_;
    origin = product / style_.Dx;
    const std::int64_t fraction = product % style_.Dx;
    std::vector<PreparedGlyph>& kept = glyphs_[code];
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const PreparedGlyph& glyph) {
        return glyph.Fraction == fraction;
    });
    if (found != kept.end()) {
        return pen + found->Pixels.LeftmostUnits >= 0 ? &found->Pixels : nullptr;
    }
    const StrokeGlyph glyph = StrokedGlyph(code);
    std::int64_t leftmost = 0, rightmost = 0;
    for (const StrokeVertex& v : glyph.Vertices) {
        leftmost = std::min<std::int64_t>(leftmost, v.X - glyph.Left);
        rightmost = std::max<std::int64_t>(rightmost, v.X - glyph.Left);
    }
    if (pen + leftmost < 0) {
        return nullptr;
    }
    // The table across grows only as far as the pens of the glyphs walked reach, doubling.
    const auto reach = static_cast<std::size_t>(pen + rightmost + 1);
    if (reach > x_.size() && x_.size() < ACROSS_UNITS) {
        x_ = RoundedScales(std::min(ACROSS_UNITS, std::max(reach, 2 * x_.size())), mx_, style_.Dx);
    }
    if (preparedCount_ >= PREPARED_GLYPHS) {
        for (std::vector<PreparedGlyph>& byFraction : glyphs_) {
            byFraction.clear();
        }
        preparedCount_ = 0;
    }
    ++preparedCount_;
    kept.push_back({fraction, WalkedGlyph(glyph, pen, origin, leftmost)});
    return &kept.back().Pixels;
}

// The strokes are walked over a grid of the box of their vertices, which keeps every pixel
// once; the pixels are then taken row by row, as the framebuffer lies.
GlyphPixels ScaledFont::WalkedGlyph(const StrokeGlyph& glyph, std::int64_t pen, std::int64_t origin,
                                    std::int64_t leftmost) const {
    constexpr std::int64_t FAR = std::numeric_limits<std::int64_t>::max() / 4;
    GlyphPixels walked{leftmost, {FAR, FAR, -FAR, -FAR}, {}};
    PixelRect span = walked.Box;
    text_detail::ForEachGlyphVertex(*this, -origin, 0, pen, glyph, [&](Pixel point, bool) {
        span = {std::min(span.Left, point.X), std::min(span.Top, point.Y),
                std::max(span.Right, point.X), std::max(span.Bottom, point.Y)};
    });
    if (span.Right < span.Left) {
        return walked;
    }
    const std::int64_t width = span.Right - span.Left + 1;
    std::vector<std::uint8_t> met(static_cast<std::size_t>(width * (span.Bottom - span.Top + 1)));
    std::size_t pixels = 0;
    text_detail::ForEachGlyphStrokePixel(
        *this, -origin, 0, pen, glyph, span, [&](std::int64_t x, std::int64_t y) {
            std::uint8_t& cell =
                met[static_cast<std::size_t>((y - span.Top) * width + x - span.Left)];
            pixels += cell == 0;
            cell = 1;
        });
    walked.Offsets.reserve(pixels);
    PixelRect& box = walked.Box;
    auto cell = met.begin();
    for (std::int64_t y = span.Top; y <= span.Bottom; ++y) {
        for (std::int64_t x = span.Left; x <= span.Right; ++x) {
            if (*cell++ != 0) {
                walked.Offsets.push_back(
                    {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x),
                       std::max(box.Bottom, y)};
            }
        }
    }
    return walked;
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
    return WidthOf(style, text.size(), style.Font == BITMAP_FONT ? 0 : StrokedUnits(text));
}

std::vector<std::int64_t> CharacterEdges(const TextStyle& style, std::string_view text) {
    std::vector<std::int64_t> edges(text.size() + 1);
    std::int64_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (style.Font != BITMAP_FONT) {
            units += StrokedUnits(text.substr(i, 1));
        }
        edges[i + 1] = WidthOf(style, i + 1, units);
    }
    return edges;
}

PixelRect StrokedTextBox(const ScaledFont& font, std::int64_t x, std::int64_t y,
                         std::string_view text, const PixelRect& clip) {
    constexpr std::int64_t FAR = std::numeric_limits<std::int64_t>::max();
    PixelRect box{FAR, FAR, -FAR, -FAR};
    std::int64_t pen = 0;
    for (const char c : text) {
        const StrokeGlyph glyph = StrokedGlyph(static_cast<std::uint8_t>(c));
        text_detail::ForEachGlyphVertex(font, x, y, pen, glyph, [&](Pixel point, bool) {
            box = {std::min(box.Left, point.X), std::min(box.Top, point.Y),
                   std::max(box.Right, point.X), std::max(box.Bottom, point.Y)};
        });
        pen += glyph.Right - glyph.Left;
    }
    return {std::max(box.Left, clip.Left), std::max(box.Top, clip.Top),
            std::min(box.Right, clip.Right), std::min(box.Bottom, clip.Bottom)};
}
