#pragma once

#include <cstdint>
#include <span>

// The PC's 8x16 text-mode character set, for showing the text screen as pixels.
inline constexpr int TEXT_GLYPH_WIDTH = 8;
inline constexpr int TEXT_GLYPH_HEIGHT = 16;

// Rows of the glyph of a CP437 code, top row first; bit 7 is the leftmost pixel.
std::span<const std::uint8_t, TEXT_GLYPH_HEIGHT> TextGlyph(std::uint8_t code);
