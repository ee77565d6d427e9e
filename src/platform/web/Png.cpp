// PNG files in the browser build, where libpng is not at hand: stb's writer, which has its own
// deflate. It writes true colour only, so an indexed picture goes out through its palette.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "platform/Png.h"

#include <stb_image_write.h>
#include <vector>

namespace {

struct PngOutput {
    std::FILE* File;
    bool Written = true;
};

void WriteBytes(void* context, void* data, int size) {
    auto* output = static_cast<PngOutput*>(context);
    output->Written =
        output->Written && std::fwrite(data, 1, static_cast<std::size_t>(size), output->File) ==
                               static_cast<std::size_t>(size);
}

} // namespace

bool WriteIndexedPng(std::FILE* file, int width, int height, std::span<const std::uint8_t> pixels,
                     std::span<const Rgb> palette) {
    if (pixels.size() < static_cast<std::size_t>(width) * height || palette.empty()) {
        return false;
    }
    std::vector<Rgb> colours;
    colours.reserve(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        colours.push_back(pixels[i] < palette.size() ? palette[pixels[i]] : Rgb{});
    }
    return WriteRgbPng(file, width, height, colours);
}

bool WriteRgbPng(std::FILE* file, int width, int height, std::span<const Rgb> pixels) {
    static_assert(sizeof(Rgb) == 3);
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height) {
        return false;
    }
    PngOutput output{file};
    return stbi_write_png_to_func(WriteBytes, &output, width, height, 3, pixels.data(),
                                  width * 3) != 0 &&
           output.Written && std::fflush(file) == 0;
}
