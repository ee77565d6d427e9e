/*
 * Turns files and dumps into values the window tests can compare pixel by pixel: a PNG or an X
 * screen file becomes an RgbImage, and a text dump becomes a Console ready to be rendered. Both
 * image readers store pixels row by row from the top and throw on input they cannot use, so a test
 * does not go on with half a picture.
 */
#include "WindowImages.h"

#include "platform/Cp437.h"

#include <fstream>
#include <iterator>
#include <png.h>
#include <sstream>
#include <stdexcept>
#include <string>

RgbImage ReadRgbPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        throw std::runtime_error("cannot read " + path.string());
    }
    // The format must be set between the two libpng calls: the first fills in the file's own
    // format, and both the buffer size and the conversion in the second follow the one set here.
    // Row stride 0 then packs the rows without gaps, so the bytes can be walked as one run of
    // triples.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        throw std::runtime_error("cannot decode " + path.string());
    }
    RgbImage result{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
        result.Pixels.push_back(Rgb{bytes[i], bytes[i + 1], bytes[i + 2]});
    }
    return result;
}

RgbImage ReadXwdScreen(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // Header fields are 32-bit numbers with the high byte first, counted in words: field(11) reads
    // bytes 44 to 47.
    auto field = [&](std::size_t index) {
        const auto* at = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * index;
        return static_cast<std::size_t>(at[0]) << 24 | at[1] << 16 | at[2] << 8 | at[3];
    };
    // The size test comes first so that no field is read past the end; the highest one used, 19,
    // ends at byte 79. A file that cannot be opened reads as no bytes and is refused here too.
    if (bytes.size() < 100 || field(11) != 32) {
        throw std::runtime_error("not a 32-bit screen file: " + path.string());
    }
    const std::size_t width = field(4);
    const std::size_t height = field(5);
    const std::size_t lineBytes = field(12);
    // The pixels follow the header, whose length is field 0, and a colour table of 12 bytes an
    // entry: a header of 160 bytes and 256 colours put them at 3232.
    const std::size_t pixels = field(0) + field(19) * 12;
    if (bytes.size() < pixels + height * lineBytes) {
        throw std::runtime_error("short screen file: " + path.string());
    }
    RgbImage image{static_cast<int>(width), static_cast<int>(height), {}};
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            // Rows are lineBytes apart, which may be more than 4 * width. Each pixel is stored
            // blue, green, red and one unused byte.
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + pixels +
                            y * lineBytes + 4 * x;
            image.Pixels.push_back(Rgb{p[2], p[1], p[0]});
        }
    }
    return image;
}

Console ConsoleOfDump(std::string_view dump) {
    Console text;
    text.ClearScreen();
    std::istringstream lines{std::string(dump)};
    // Rows count from 1, and lines beyond the last console row are dropped.
    int row = 1;
    for (std::string line; std::getline(lines, line) && row <= Console::ROWS; ++row) {
        text.MoveCursor(1, row);
        text.Write(Cp437(line));
    }
    text.SetCursorShape(0x20, 0);
    return text;
}
