#pragma once

#include "platform/GfxModes.h"

#include <cstdint>
#include <span>

// Rows of a saved image: packed (1 or 2 bits per pixel, leftmost pixel in the high
// bits) or four one-bit planes 3, 2, 1, 0. Bits right of the last pixel are 0.
struct ImageFormat {
    ImageLayout Layout = ImageLayout::Packed;
    int BitsPerPixel = 1; // packed only
};

inline constexpr std::int64_t IMAGE_HEADER_BYTES = 4;
inline constexpr std::int64_t IMAGE_TRAILER_BYTES = 2;

std::int64_t RowBytes(const ImageFormat& format, std::int64_t width);
// Header, rows and the two spare bytes.
std::int64_t ImageByteCount(const ImageFormat& format, std::int64_t width, std::int64_t height);

// pixels.size() is the image width; out holds RowBytes of it.
void PackRow(const ImageFormat& format, std::span<const std::uint8_t> pixels, std::uint8_t* out);
void UnpackRow(const ImageFormat& format, const std::uint8_t* in, std::span<std::uint8_t> pixels);
