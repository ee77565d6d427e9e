#include "platform/Png.h"

#include <png.h>
#include <vector>
#include <zlib.h>

namespace {

// Writes rows with libpng; setHeader chooses the colour type.
template <typename SetHeader>
bool WritePng(std::FILE* file, int width, int height, int bytesPerPixel, const std::uint8_t* data,
              SetHeader setHeader) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(data + static_cast<std::size_t>(y) * width * bytesPerPixel);
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    setHeader(png, info);
    // Screen pictures are long runs of one colour, row after row much like the one above:
    // one fixed filter and run-length matching find nearly all that libpng's search of every
    // filter and zlib's default matching do, in a third of the time.
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file) == 0;
}

} // namespace

bool WriteIndexedPng(std::FILE* file, int width, int height, std::span<const std::uint8_t> pixels,
                     std::span<const Rgb> palette) {
    if (pixels.size() < static_cast<std::size_t>(width) * height || palette.empty()) {
        return false;
    }
    std::vector<png_color> colours;
    for (const Rgb& c : palette) {
        colours.push_back(png_color{c.R, c.G, c.B});
    }
    return WritePng(file, width, height, 1, pixels.data(), [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                     8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    });
}

bool WriteRgbPng(std::FILE* file, int width, int height, std::span<const Rgb> pixels) {
    static_assert(sizeof(Rgb) == 3);
    if (pixels.size() < static_cast<std::size_t>(width) * height) {
        return false;
    }
    return WritePng(file, width, height, 3, reinterpret_cast<const std::uint8_t*>(pixels.data()),
                    [&](png_structp png, png_infop info) {
                        png_set_IHDR(png, info, static_cast<png_uint_32>(width),
                                     static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                                     PNG_FILTER_TYPE_DEFAULT);
                    });
}
