#include "platform/Png.h"

#include <algorithm>
#include <bit>
#include <png.h>
#include <vector>
#include <zlib.h>

namespace {

// A failure is the caller's to report, in its own words.
[[noreturn]] void StopWriting(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

void SetCompression(png_structp png, PngCompression compression) {
    if (compression == PngCompression::Fastest) {
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        return;
    }
    // Screen pictures are long runs of one colour, row after row much like the one above:
    // one fixed filter and run-length matching find nearly all that libpng's search of every
    // filter and zlib's default matching do, in a third of the time.
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    // Run-length matching looks back one byte only: a small window and hash table lose almost
    // nothing, and spare a short-lived program the 200 KB of fresh memory of zlib's default.
    png_set_compression_window_bits(png, 13);
    png_set_compression_mem_level(png, 4);
}

// Writes the rows that rowAt(y) gives, with libpng; setHeader chooses the colour type and
// any transformation of the rows.
template <typename SetHeader, typename RowAt>
bool WritePng(std::FILE* file, int height, PngCompression compression, SetHeader setHeader,
              RowAt rowAt) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, StopWriting, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    SetCompression(png, compression);
    setHeader(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, rowAt(y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file) == 0;
}

std::uint8_t HighestIndex(std::span<const std::uint8_t> pixels) {
    std::uint8_t highest = 0;
    for (const std::uint8_t pixel : pixels) {
        highest = std::max(highest, pixel);
    }
    return highest;
}

// The fewest bits a pixel that hold every colour index: a 16-colour screen packs two pixels to
// a byte, which halves what zlib has to go through.
int IndexBitDepth(std::size_t colours) {
    int depth = 1;
    while ((std::size_t{1} << depth) < colours) {
        depth *= 2;
    }
    return depth;
}

// Packs one row of byte-sized indices at Depth bits each, the leftmost pixel in the high bits.
// libpng can pack too, but a bit at a time, at several times the cost of compressing the row.
template <int Depth> void PackRow(const std::uint8_t* pixels, int width, std::uint8_t* out) {
    constexpr int PER_BYTE = 8 / Depth;
    auto pack = [&](int x, int count) {
        unsigned byte = 0;
        for (int i = 0; i < PER_BYTE; ++i) {
            byte = (byte << Depth) | (i < count ? pixels[x + i] : 0U);
        }
        return static_cast<std::uint8_t>(byte);
    };
    int x = 0;
    for (; x + PER_BYTE <= width; x += PER_BYTE) {
        *out++ = pack(x, PER_BYTE);
    }
    if (x < width) {
        *out = pack(x, width - x);
    }
}

void PackRow(const std::uint8_t* pixels, int width, int depth, std::uint8_t* out) {
    switch (depth) {
    case 1:
        return PackRow<1>(pixels, width, out);
    case 2:
        return PackRow<2>(pixels, width, out);
    default:
        return PackRow<4>(pixels, width, out);
    }
}

} // namespace

bool WriteIndexedPng(std::FILE* file, int width, int height, std::span<const std::uint8_t> pixels,
                     std::span<const Rgb> palette) {
    const std::size_t size = static_cast<std::size_t>(width) * height;
    // A PNG cannot hold an index beyond its palette.
    if (pixels.size() < size || palette.empty() || palette.size() > 256 ||
        HighestIndex(pixels.first(size)) >= palette.size()) {
        return false;
    }
    const int depth = IndexBitDepth(palette.size());
    std::vector<png_color> colours;
    for (const Rgb& c : palette) {
        colours.push_back(png_color{c.R, c.G, c.B});
    }
    std::vector<std::uint8_t> packed(static_cast<std::size_t>(width));
    auto rowAt = [&](int y) {
        const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * width;
        if (depth == 8) {
            return row;
        }
        PackRow(row, width, depth, packed.data());
        return static_cast<const std::uint8_t*>(packed.data());
    };
    return WritePng(
        file, height, PngCompression::ScreenRuns,
        [&](png_structp png, png_infop info) {
            png_set_IHDR(png, info, static_cast<png_uint_32>(width),
                         static_cast<png_uint_32>(height), depth, PNG_COLOR_TYPE_PALETTE,
                         PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
            png_write_info(png, info);
        },
        rowAt);
}

bool WriteRgbPng(std::FILE* file, int width, int height, std::span<const Rgb> pixels) {
    static_assert(sizeof(Rgb) == 3);
    if (pixels.size() < static_cast<std::size_t>(width) * height) {
        return false;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(pixels.data());
    return WriteTrueColourPng(
        file,
        {width, height, PngRowLayout::Rgb,
         [&](int y) { return data + static_cast<std::size_t>(y) * width * 3; }},
        PngCompression::ScreenRuns);
}

bool WriteTrueColourPng(std::FILE* file, const PngRows& rows, PngCompression compression) {
    const bool alpha = rows.Layout == PngRowLayout::Rgba;
    return WritePng(
        file, rows.Height, compression,
        [&](png_structp png, png_infop info) {
            png_set_IHDR(png, info, static_cast<png_uint_32>(rows.Width),
                         static_cast<png_uint_32>(rows.Height), 8,
                         alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                         PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            png_write_info(png, info);
            if (rows.Layout == PngRowLayout::NativeXrgb) {
                // libpng takes the words as they are, the top byte dropped.
                if constexpr (std::endian::native == std::endian::little) {
                    png_set_bgr(png);
                    png_set_filler(png, 0, PNG_FILLER_AFTER);
                } else {
                    png_set_filler(png, 0, PNG_FILLER_BEFORE);
                }
            }
        },
        rows.RowAt);
}
