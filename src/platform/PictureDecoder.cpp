/*
 * Turns the raw bytes of a saved screen into colour indices and a palette. PictureOfFile leads the
 * way: the digits become candidate modes, ChooseFormat keeps the first whose size and header agree
 * with the bytes, and only then are the pixels unpacked and the palette taken from a graphics
 * device set to that mode. The check has to come first, because DecodePicture reads at offsets
 * worked out from the format alone. A failure travels back as text, with a reason for each
 * candidate turned down.
 */
#include "platform/PictureDecoder.h"

#include "platform/AdapterNumbers.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr std::size_t HEADER_BYTES = 4;
constexpr std::size_t SPARE_BYTES = 2;

// One plane's share of a row, rounded up to whole bytes: 320 pixels of 2 bits give (640 + 7) / 8 =
// 80.
std::size_t StripBytes(const PictureFormat& format) {
    return (static_cast<std::size_t>(format.Width) * static_cast<std::size_t>(format.BitsPerPixel) +
            7) /
           8;
}

std::size_t RowBytes(const PictureFormat& format) {
    return static_cast<std::size_t>(format.Planes) * StripBytes(format);
}

// Low byte first: 0x3F, 0x01 reads as 319, the header's value for a width of 320. The caller makes
// sure that at + 1 lies inside the bytes.
int Word(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}

std::string Describe(PictureMode mode) {
    return "adapter " + std::to_string(mode.Driver) + " mode " + std::to_string(mode.Mode);
}

std::string Size(const PictureFormat& format) {
    return std::to_string(format.Width) + " x " + std::to_string(format.Height);
}

// Why the bytes are not a picture of this mode; nullopt when they are.
std::optional<std::string> Misfit(std::span<const std::uint8_t> bytes, PictureMode mode) {
    auto format = PictureFormatOf(mode);
    if (!format) {
        return Describe(mode) + " is not a mode pictures are saved in";
    }
    // Testing the size first guarantees that the header bytes read below exist. Size alone does
    // not settle the mode: 320 x 200 at 2 bits and 640 x 200 at 1 bit both take 4 + 200 * 80 + 2 =
    // 16006 bytes, and only the header tells them apart.
    if (bytes.size() != PictureSize(*format)) {
        return std::to_string(bytes.size()) + " bytes, but a picture of " + Describe(mode) + " (" +
               Size(*format) + ") has " + std::to_string(PictureSize(*format));
    }
    const PictureFormat header{Word(bytes, 0) + 1, Word(bytes, 2) + 1, format->BitsPerPixel,
                               format->Planes};
    if (header != *format) {
        return "the header gives " + Size(header) + ", but " + Describe(mode) + " is " +
               Size(*format);
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureFormat> PictureFormatOf(PictureMode mode) {
    const auto [driver, m] = mode;
    if ((driver == CGA || driver == MCGA) && m >= 0 && m <= 3) {
        return PictureFormat{320, 200, 2, 1};
    }
    if ((driver == CGA || driver == MCGA) && m == 4) {
        return PictureFormat{640, 200, 1, 1};
    }
    if (driver == MCGA && m == 5) {
        return PictureFormat{640, 480, 1, 1};
    }
    // Four one-bit planes make a row of 4 * 80 = 320 bytes, so the file has 4 + 200 * 320 + 2 =
    // 64006.
    if ((driver == EGA || driver == EGA64 || driver == VGA) && m == 0) {
        return PictureFormat{640, 200, 1, 4};
    }
    if (driver == HERCULES && m == 0) {
        return PictureFormat{720, 348, 1, 1};
    }
    if (driver == PC3270 && m == 0) {
        return PictureFormat{720, 350, 1, 1};
    }
    return std::nullopt;
}

std::size_t PictureSize(const PictureFormat& format) {
    return HEADER_BYTES + static_cast<std::size_t>(format.Height) * RowBytes(format) + SPARE_BYTES;
}

std::vector<PictureMode> ModesOfDigits(std::string_view digits) {
    if (digits.size() != 2 || !std::isdigit(static_cast<unsigned char>(digits[0])) ||
        !std::isdigit(static_cast<unsigned char>(digits[1]))) {
        return {};
    }
    const int driver = digits[0] - '0';
    const int mode = digits[1] - '0';
    if (driver == CGA && mode == 0) {
        return {{CGA, 0}, {PC3270, 0}};
    }
    // The mode may be one that is not saved; Misfit turns it down later, with a reason.
    return {{driver, mode}};
}

std::optional<std::string> ModeDigitsOfName(std::string_view fileName, std::string_view tag) {
    const auto lower = [](std::string_view text) {
        std::string lowered(text);
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lowered;
    };
    const std::string name = lower(fileName);
    const auto at = name.rfind(lower(tag));
    // The tag must end exactly two characters before the name does: for "A.P10" and the tag ".p",
    // at is 1 and 1 + 2 + 2 is the length 5, which gives "10". The two characters may be anything
    // here; ModesOfDigits rejects those that are not digits.
    if (at == std::string::npos || at + tag.size() + 2 != name.size()) {
        return std::nullopt;
    }
    return name.substr(at + tag.size());
}

std::variant<ChosenFormat, std::string> ChooseFormat(std::span<const std::uint8_t> bytes,
                                                     std::span<const PictureMode> candidates) {
    if (candidates.empty()) {
        return std::string("no adapter and mode digits");
    }
    std::string reasons;
    for (const auto& mode : candidates) {
        auto misfit = Misfit(bytes, mode);
        if (!misfit) {
            // No misfit means that PictureFormatOf knows this mode, so its result can be
            // dereferenced.
            return ChosenFormat{mode, *PictureFormatOf(mode)};
        }
        reasons += (reasons.empty() ? "" : "; ") + *misfit;
    }
    return reasons;
}

std::vector<std::uint8_t> DecodePicture(std::span<const std::uint8_t> bytes,
                                        const PictureFormat& format) {
    const std::size_t strip = StripBytes(format);
    const int bits = format.BitsPerPixel;
    const int mask = (1 << bits) - 1;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(format.Width) *
                   static_cast<std::size_t>(format.Height));
    for (int y = 0; y < format.Height; ++y) {
        const auto row = bytes.subspan(
            HEADER_BYTES + static_cast<std::size_t>(y) * RowBytes(format), RowBytes(format));
        for (int x = 0; x < format.Width; ++x) {
            const int bit = x * bits;
            // Counts from the high end of the byte. At 2 bits a pixel, x = 5 starts at bit 10,
            // which is byte 1, and the shift is 8 - 2 - 2 = 4.
            const int shift = 8 - bits - bit % 8;
            int colour = 0;
            for (int plane = 0; plane < format.Planes; ++plane) {
                const std::uint8_t byte = row[static_cast<std::size_t>(plane) * strip +
                                              static_cast<std::size_t>(bit / 8)];
                // Earlier strips end up in higher bits: with four planes, the bits 1, 0, 1, 0
                // build colour 10.
                colour = colour << bits | (byte >> shift & mask);
            }
            pixels.push_back(static_cast<std::uint8_t>(colour));
        }
    }
    return pixels;
}

std::vector<Rgb> PaletteOf(PictureMode mode) {
    Graphics device(mode.Driver);
    // The drivers are installed before InitGraph, so that the device has them at hand when the
    // mode is set.
    for (auto driver :
         {LinkedDriver::Cga, LinkedDriver::Herc, LinkedDriver::EgaVga, LinkedDriver::Pc3270}) {
        device.InstallDriver(driver);
    }
    int driver = mode.Driver;
    int m = mode.Mode;
    device.InitGraph(driver, m);
    auto palette = device.Palette();
    // Copied out, because the device is gone once this returns.
    return {palette.begin(), palette.end()};
}

std::variant<ScreenPicture, std::string> PictureOfFile(std::span<const std::uint8_t> bytes,
                                                       std::string_view digits) {
    const auto modes = ModesOfDigits(digits);
    auto chosen = ChooseFormat(bytes, modes);
    if (auto* reason = std::get_if<std::string>(&chosen)) {
        return std::move(*reason);
    }
    const auto& [mode, format] = std::get<ChosenFormat>(chosen);
    return ScreenPicture{format.Width, format.Height, DecodePicture(bytes, format),
                         PaletteOf(mode)};
}
