#include "platform/GfxText.h"

#include "platform/GfxBitmapFont.h"
#include "platform/GfxStrokeFont.h"

#include <algorithm>
#include <utility>

namespace {

// value * mul / div rounded to the nearest integer, halves away from zero.
std::int64_t ScaleRounded(std::int64_t value, std::int64_t mul, std::int64_t div) {
    const std::int64_t product = value * mul;
    const std::int64_t half = div / 2;
    return product >= 0 ? (product + half) / div : -((-product + half) / div);
}

std::int64_t StrokedUnits(std::string_view text) {
    std::int64_t units = 0;
    for (const char c : text) {
        const StrokeGlyph glyph = StrokedGlyph(static_cast<std::uint8_t>(c));
        units += glyph.Right - glyph.Left;
    }
    return units;
}

// Strokes cross and touch, but each pixel must be set once for XOR to undo the text. The
// pixels are clipped to the screen, so a mask over their bounding box stays small.
std::vector<Pixel> WithoutRepeats(std::vector<Pixel> pixels) {
    if (pixels.empty()) {
        return pixels;
    }
    auto [minX, maxX] = std::minmax_element(
        pixels.begin(), pixels.end(), [](const Pixel& a, const Pixel& b) { return a.X < b.X; });
    auto [minY, maxY] = std::minmax_element(
        pixels.begin(), pixels.end(), [](const Pixel& a, const Pixel& b) { return a.Y < b.Y; });
    const std::int64_t left = minX->X, top = minY->Y;
    const std::int64_t width = maxX->X - left + 1;
    std::vector<bool> seen(static_cast<std::size_t>(width * (maxY->Y - top + 1)));
    std::size_t kept = 0;
    for (const Pixel& pixel : pixels) {
        auto at = seen[static_cast<std::size_t>((pixel.Y - top) * width + (pixel.X - left))];
        if (!at) {
            at = true;
            pixels[kept++] = pixel;
        }
    }
    pixels.resize(kept);
    return pixels;
}

std::vector<Pixel> BitmapTextPixels(int size, std::int64_t x, std::int64_t y, std::string_view text,
                                    const PixelRect& clip) {
    std::vector<Pixel> pixels;
    const std::int64_t cell = std::int64_t{BITMAP_GLYPH_SIZE} * size;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::int64_t left = x + static_cast<std::int64_t>(i) * cell;
        if (left > clip.Right || left + cell <= clip.Left) {
            continue;
        }
        const auto rows = BitmapGlyph(static_cast<std::uint8_t>(text[i]));
        for (std::int64_t py = std::max(y, clip.Top); py <= std::min(y + cell - 1, clip.Bottom);
             ++py) {
            const std::uint8_t bits = rows[static_cast<std::size_t>((py - y) / size)];
            for (std::int64_t px = std::max(left, clip.Left);
                 px <= std::min(left + cell - 1, clip.Right); ++px) {
                if (bits & (0x80 >> ((px - left) / size))) {
                    pixels.push_back({px, py});
                }
            }
        }
    }
    return pixels;
}

std::vector<Pixel> StrokedTextPixels(const TextStyle& style, std::int64_t x, std::int64_t y,
                                     std::string_view text, const PixelRect& clip) {
    std::vector<Pixel> pixels;
    const std::int64_t mx = std::int64_t{style.Size} * style.Mx, dx = style.Dx;
    const std::int64_t my = std::int64_t{style.Size} * style.My, dy = style.Dy;
    const int capTop = StrokedFontMetrics().CapTop;
    std::int64_t pen = 0;
    for (const char c : text) {
        const StrokeGlyph glyph = StrokedGlyph(static_cast<std::uint8_t>(c));
        Pixel previous{0, 0};
        for (const StrokeVertex& v : glyph.Vertices) {
            const Pixel point{x + ScaleRounded(pen + v.X - glyph.Left, mx, dx),
                              y + ScaleRounded(v.Y - capTop, my, dy)};
            if (v.PenDown) {
                ForEachLinePixel(previous.X, previous.Y, point.X, point.Y, clip,
                                 [&](std::int64_t px, std::int64_t py) {
                                     pixels.push_back({px, py});
                                 });
            }
            previous = point;
        }
        pen += glyph.Right - glyph.Left;
    }
    return WithoutRepeats(std::move(pixels));
}

} // namespace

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

std::vector<Pixel> TextPixels(const TextStyle& style, std::int64_t x, std::int64_t y,
                              std::string_view text, const PixelRect& clip) {
    return style.Font == BITMAP_FONT ? BitmapTextPixels(style.Size, x, y, text, clip)
                                     : StrokedTextPixels(style, x, y, text, clip);
}
