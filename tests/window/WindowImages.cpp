#include "WindowImages.h"

#include "platform/Cp437.h"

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

Console ConsoleOfDump(std::string_view dump) {
    Console text;
    text.ClearScreen();
    std::istringstream lines{std::string(dump)};
    int row = 1;
    for (std::string line; std::getline(lines, line) && row <= Console::ROWS; ++row) {
        text.MoveCursor(1, row);
        text.Write(Cp437(line));
    }
    text.SetCursorShape(0x20, 0);
    return text;
}
