#pragma once

#include "platform/GfxRaster.h"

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
};

int TextHeightIn(const TextStyle& style);
int TextWidthIn(const TextStyle& style, std::string_view text);
// The visible pixels of text (CP437) with its top-left corner at (x, y), each once.
std::vector<Pixel> TextPixels(const TextStyle& style, std::int64_t x, std::int64_t y,
                              std::string_view text, const PixelRect& clip);
