#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

// Pixel sets of the outline primitives, clipped to a rectangle. Coordinates are 64-bit
// so that points far outside the screen are carried exactly: a clipped primitive shows
// precisely the visible part of the unclipped one, never a point folded back in.

struct PixelRect {
    std::int64_t Left = 0, Top = 0, Right = -1, Bottom = -1; // inclusive
    bool Contains(std::int64_t x, std::int64_t y) const {
        return Left <= x && x <= Right && Top <= y && y <= Bottom;
    }
};

struct Pixel {
    std::int64_t X, Y;
    auto operator<=>(const Pixel&) const = default;
};

namespace raster_detail {

__extension__ typedef __int128 Wide;

// Bresenham along the major axis a, stepping the minor axis b; a0 <= a1 and
// a1 - a0 >= |b1 - b0|. Starting the walk at the first visible a keeps exactly the
// pixels of the whole walk.
template <typename Visit>
void WalkMajorAxis(std::int64_t a0, std::int64_t b0, std::int64_t a1, std::int64_t b1,
                   std::int64_t aLo, std::int64_t aHi, std::int64_t bLo, std::int64_t bHi,
                   Visit visit) {
    const std::int64_t first = std::max(a0, aLo);
    const std::int64_t last = std::min(a1, aHi);
    if (first > last) {
        return;
    }
    const std::int64_t da = a1 - a0;
    const std::int64_t db = b1 - b0;
    const std::int64_t step = db < 0 ? -1 : 1;
    const std::int64_t rise = 2 * (db < 0 ? -db : db);
    const std::int64_t run = 2 * da;
    if (da == 0) {
        if (bLo <= b0 && b0 <= bHi) {
            visit(a0, b0);
        }
        return;
    }
    // The error term after the skipped steps; only a walk that starts far off the screen
    // needs the wide arithmetic.
    std::int64_t b = b0;
    std::int64_t remainder = da;
    if (first > a0) {
        std::int64_t start = 0;
        if (!__builtin_mul_overflow(first - a0, rise, &start) &&
            !__builtin_add_overflow(start, da, &start)) {
            b += step * (start / run);
            remainder = start % run;
        } else {
            const Wide wide = static_cast<Wide>(first - a0) * rise + da;
            b += step * static_cast<std::int64_t>(wide / run);
            remainder = static_cast<std::int64_t>(wide % run);
        }
    }
    for (std::int64_t a = first; a <= last; ++a) {
        if (bLo <= b && b <= bHi) {
            visit(a, b);
        } else if ((step > 0 && b > bHi) || (step < 0 && b < bLo)) {
            return;
        }
        remainder += rise;
        if (remainder >= run) {
            remainder -= run;
            b += step;
        }
    }
}

// Smallest y >= 0 with y * (y - 1) >= k, less one: the largest y with y(y-1) < k.
inline std::int64_t LargestBelow(std::int64_t k) {
    std::int64_t y = static_cast<std::int64_t>((1 + std::sqrt(1 + 4.0L * k)) / 2);
    while (y > 0 && static_cast<Wide>(y) * (y - 1) >= k) {
        --y;
    }
    while (static_cast<Wide>(y + 1) * y < k) {
        ++y;
    }
    return y;
}

} // namespace raster_detail

// The line's pixels, endpoints included; the same set whichever end comes first.
template <typename Visit>
void ForEachLinePixel(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                      const PixelRect& clip, Visit visit) {
    const std::int64_t dx = x1 > x0 ? x1 - x0 : x0 - x1;
    const std::int64_t dy = y1 > y0 ? y1 - y0 : y0 - y1;
    if (dx >= dy) {
        if (x0 > x1) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        raster_detail::WalkMajorAxis(x0, y0, x1, y1, clip.Left, clip.Right, clip.Top, clip.Bottom,
                                     visit);
    } else {
        if (y0 > y1) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        raster_detail::WalkMajorAxis(y0, x0, y1, x1, clip.Top, clip.Bottom, clip.Left, clip.Right,
                                     [&](std::int64_t y, std::int64_t x) { visit(x, y); });
    }
}

// The outline of the rectangle with corners (x0, y0), (x1, y1): every pixel once.
template <typename Visit>
void ForEachRectPixel(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                      const PixelRect& clip, Visit visit) {
    const std::int64_t left = std::min(x0, x1), right = std::max(x0, x1);
    const std::int64_t top = std::min(y0, y1), bottom = std::max(y0, y1);
    auto row = [&](std::int64_t y) {
        if (clip.Top <= y && y <= clip.Bottom) {
            for (std::int64_t x = std::max(left, clip.Left); x <= std::min(right, clip.Right);
                 ++x) {
                visit(x, y);
            }
        }
    };
    auto column = [&](std::int64_t x) {
        if (clip.Left <= x && x <= clip.Right) {
            const std::int64_t from = std::max(top + 1, clip.Top);
            const std::int64_t to = std::min(bottom - 1, clip.Bottom);
            for (std::int64_t y = from; y <= to; ++y) {
                visit(x, y);
            }
        }
    };
    row(top);
    if (bottom != top) {
        row(bottom);
    }
    column(left);
    if (right != left) {
        column(right);
    }
}

// The visible pixels of the midpoint circle, each once. In the octant 0 <= u <= v the
// midpoint walk takes, for each u, the largest v with u^2 + v^2 - v < r^2; the pixels
// are found from that rule along the visible rows and columns only, so the cost does
// not grow with the radius.
inline std::vector<Pixel> CirclePixels(std::int64_t cx, std::int64_t cy, std::int64_t radius,
                                       const PixelRect& clip) {
    std::vector<Pixel> pixels;
    if (radius < 0 || cx + radius < clip.Left || cx - radius > clip.Right ||
        cy + radius < clip.Top || cy - radius > clip.Bottom) {
        return pixels;
    }
    const std::int64_t rr = radius * radius;
    auto along = [&](std::int64_t u) { return raster_detail::LargestBelow(rr - u * u); };
    // Last u of the octant: the walk runs while u <= v.
    std::int64_t uEnd = static_cast<std::int64_t>(radius / std::sqrt(2.0L));
    while (uEnd > 0 && uEnd > along(uEnd)) {
        --uEnd;
    }
    while (uEnd + 1 <= radius && uEnd + 1 <= along(uEnd + 1)) {
        ++uEnd;
    }
    auto keep = [&](std::int64_t x, std::int64_t y) {
        if (clip.Contains(x, y)) {
            pixels.push_back({x, y});
        }
    };
    // u runs across columns: pixels (cx +- u, cy +- v).
    auto acrossColumns = [&](std::int64_t sign) {
        const std::int64_t lo = sign > 0 ? clip.Left - cx : cx - clip.Right;
        const std::int64_t hi = sign > 0 ? clip.Right - cx : cx - clip.Left;
        for (std::int64_t u = std::max<std::int64_t>(0, lo); u <= std::min(uEnd, hi); ++u) {
            const std::int64_t v = along(u);
            keep(cx + sign * u, cy + v);
            keep(cx + sign * u, cy - v);
        }
    };
    // u runs across rows: pixels (cx +- v, cy +- u).
    auto acrossRows = [&](std::int64_t sign) {
        const std::int64_t lo = sign > 0 ? clip.Top - cy : cy - clip.Bottom;
        const std::int64_t hi = sign > 0 ? clip.Bottom - cy : cy - clip.Top;
        for (std::int64_t u = std::max<std::int64_t>(0, lo); u <= std::min(uEnd, hi); ++u) {
            const std::int64_t v = along(u);
            keep(cx + v, cy + sign * u);
            keep(cx - v, cy + sign * u);
        }
    };
    acrossColumns(1);
    acrossColumns(-1);
    acrossRows(1);
    acrossRows(-1);
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}
