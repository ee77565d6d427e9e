#pragma once

#include <cstdint>
#include <span>

// The graphics screen's 8x8 character set (font 0).
inline constexpr int BITMAP_GLYPH_SIZE = 8;

// Rows of the glyph of a CP437 code, top row first; bit 7 is the leftmost pixel.
std::span<const std::uint8_t, BITMAP_GLYPH_SIZE> BitmapGlyph(std::uint8_t code);
