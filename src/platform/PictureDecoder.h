#pragma once

#include "platform/Graphics.h"
#include "platform/TextScreenPicture.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Adapter (driver) and mode a picture was saved in.
struct PictureMode {
    int Driver = 0;
    int Mode = 0;
    bool operator==(const PictureMode&) const = default;
};

// How a picture file lays out a screen: a header of width - 1 and height - 1, each row as
// Planes strips of Width * BitsPerPixel bits (highest plane first, leftmost pixel in the
// high bits), and two spare bytes.
struct PictureFormat {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 1;
    int Planes = 1;
    bool operator==(const PictureFormat&) const = default;
};

// The format of a mode that can be saved; nullopt for the others.
std::optional<PictureFormat> PictureFormatOf(PictureMode mode);
std::size_t PictureSize(const PictureFormat& format);

// The modes two digits "DM" may mean: D is the first digit of the adapter number, so "10"
// stands for mode 0 of adapter 1 and of adapter 10.
std::vector<PictureMode> ModesOfDigits(std::string_view digits);
// The two characters after the last tag (compared without regard to case) that ends a
// picture's file name but two characters.
std::optional<std::string> ModeDigitsOfName(std::string_view fileName, std::string_view tag);

struct ChosenFormat {
    PictureMode Mode;
    PictureFormat Format;
};
// The candidate whose size and header the bytes fit, or a one-line reason why none does.
std::variant<ChosenFormat, std::string> ChooseFormat(std::span<const std::uint8_t> bytes,
                                                     std::span<const PictureMode> candidates);

// Colour indices row by row; the bytes must fit the format.
std::vector<std::uint8_t> DecodePicture(std::span<const std::uint8_t> bytes,
                                        const PictureFormat& format);

// The colours of the mode as the graphics device shows them.
std::vector<Rgb> PaletteOf(PictureMode mode);

// The screen a picture file's bytes hold, in the mode the digits "DM" of its name say (as
// ModesOfDigits reads them), through that mode's palette; or a one-line reason why not.
std::variant<ScreenPicture, std::string> PictureOfFile(std::span<const std::uint8_t> bytes,
                                                       std::string_view digits);
