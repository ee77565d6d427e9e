/*
 * Converts rows of pixels, one byte each, to and from the packed rows of an image, and computes
 * the sizes of rows and images. Planar and one-bit rows are handled eight pixels at a time as a
 * 64-bit word, and two-bit rows pixel by pixel. Packing and unpacking rely on the same row layout,
 * so a change to one needs the same change in the other and in the row size.
 */
#include "platform/GfxImage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

static_assert(std::endian::native == std::endian::little, "pixel groups load as little-endian");

constexpr int PLANES = 4;

// Bit 0 of each of eight pixel bytes, first pixel into the most significant bit.
std::uint8_t GatherBits(std::uint64_t eightPixels, int plane) {
    const std::uint64_t bits = (eightPixels >> plane) & 0x0101010101010101ULL;
    // The multiplication moves the bit of byte j to bit 63 - j. No two partial products share a
    // position, so no carry disturbs the top byte. Pixels 1,0,0,0,0,0,0,1 give 0x81.
    return static_cast<std::uint8_t>((bits * 0x8040201008040201ULL) >> 56);
}

// The inverse: byte j of the result is bit 7 - j of the given byte.
constexpr std::array<std::uint64_t, 256> SPREAD = [] {
    std::array<std::uint64_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        for (int j = 0; j < 8; ++j) {
            // For example, entry 0x80 is 1, the first pixel alone, and entry 0x01 has only its
            // highest byte set to 1.
            table[b] |= static_cast<std::uint64_t>((b >> (7 - j)) & 1) << (8 * j);
        }
    }
    return table;
}();

// Eight pixels as one word, the first in the lowest byte; past the end of the row the
// pixels are 0.
std::uint64_t LoadGroup(std::span<const std::uint8_t> pixels, std::size_t at) {
    std::uint64_t group = 0;
    if (at + 8 <= pixels.size()) {
        std::memcpy(&group, pixels.data() + at, 8);
    } else {
        // Callers keep at below the row's length. In a row of 10 pixels the second group starts at
        // 8 and copies 2.
        std::memcpy(&group, pixels.data() + at, pixels.size() - at);
    }
    return group;
}

void StoreGroup(std::uint64_t group, std::span<std::uint8_t> pixels, std::size_t at) {
    if (at + 8 <= pixels.size()) {
        std::memcpy(pixels.data() + at, &group, 8);
    } else {
        // The padding of a last, short group is dropped, as writing it would run past the row.
        std::memcpy(pixels.data() + at, &group, pixels.size() - at);
    }
}

} // namespace

// Each plane is rounded up to whole bytes by itself: 10 pixels take 4 * 2 = 8 bytes planar, but 3
// bytes at two bits per pixel.
std::int64_t RowBytes(const ImageFormat& format, std::int64_t width) {
    if (format.Layout == ImageLayout::Planar) {
        return PLANES * ((width + 7) / 8);
    }
    return (width * format.BitsPerPixel + 7) / 8;
}

std::int64_t ImageByteCount(const ImageFormat& format, std::int64_t width, std::int64_t height) {
    return IMAGE_HEADER_BYTES + height * RowBytes(format, width) + IMAGE_TRAILER_BYTES;
}

// Needs room for RowBytes at out. Planar rows hold four strips, plane 3 first; a pixel of value 5
// sets its bit in planes 2 and 0, and bits above the fourth are lost.
void PackRow(const ImageFormat& format, std::span<const std::uint8_t> pixels, std::uint8_t* out) {
    const std::size_t width = pixels.size();
    const std::size_t strip = (width + 7) / 8;
    if (format.Layout == ImageLayout::Planar) {
        std::uint8_t* plane3 = out;
        std::uint8_t* plane2 = plane3 + strip;
        std::uint8_t* plane1 = plane2 + strip;
        std::uint8_t* plane0 = plane1 + strip;
        for (std::size_t group = 0; group < strip; ++group) {
            const std::uint64_t eight = LoadGroup(pixels, 8 * group);
            plane3[group] = GatherBits(eight, 3);
            plane2[group] = GatherBits(eight, 2);
            plane1[group] = GatherBits(eight, 1);
            plane0[group] = GatherBits(eight, 0);
        }
    } else if (format.BitsPerPixel == 1) {
        for (std::size_t group = 0; group < strip; ++group) {
            out[group] = GatherBits(LoadGroup(pixels, 8 * group), 0);
        }
    } else {
        const std::size_t bytes = (width + 3) / 4;
        for (std::size_t i = 0; i < bytes; ++i) {
            std::uint8_t byte = 0;
            for (std::size_t k = 0; k < 4; ++k) {
                const std::size_t x = 4 * i + k;
                const std::uint8_t value = x < width ? pixels[x] & 3 : 0;
                // The first pixel takes the top two bits: 3, 0, 1, 2 become 0xC6. Places past the
                // end of the row are filled with 0.
                byte = static_cast<std::uint8_t>(byte | value << (6 - 2 * k));
            }
            out[i] = byte;
        }
    }
}

void UnpackRow(const ImageFormat& format, const std::uint8_t* in, std::span<std::uint8_t> pixels) {
    const std::size_t width = pixels.size();
    const std::size_t strip = (width + 7) / 8;
    if (format.Layout == ImageLayout::Planar) {
        for (std::size_t group = 0; group < strip; ++group) {
            std::uint64_t eight = 0;
            for (int plane = PLANES - 1; plane >= 0; --plane) {
                // Each spread byte is 0 or 1, so a shift of at most 3 stays within its pixel, and
                // the four planes combine without touching their neighbours.
                eight |= SPREAD[in[(PLANES - 1 - plane) * strip + group]] << plane;
            }
            StoreGroup(eight, pixels, 8 * group);
        }
    } else if (format.BitsPerPixel == 1) {
        for (std::size_t group = 0; group < strip; ++group) {
            StoreGroup(SPREAD[in[group]], pixels, 8 * group);
        }
    } else {
        for (std::size_t x = 0; x < width; ++x) {
            // Pixel 5, for instance, is in byte 1 and comes down by 4 bits.
            pixels[x] = static_cast<std::uint8_t>((in[x / 4] >> (6 - 2 * (x % 4))) & 3);
        }
    }
}
