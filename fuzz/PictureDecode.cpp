// The picture decoder of travesi-pic2png on any bytes and mode digits: a refusal is one line;
// a picture it takes fits its mode, decodes to width x height colours of the mode's
// palette, and those colours packed again, as the file lays them out, give its bytes back.
// PictureOfFile, what the viewers call, gives the same refusal or the same picture.

#include "platform/PictureDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr std::size_t HEADER_BYTES = 4;
constexpr std::size_t SPARE_BYTES = 2;

[[noreturn]] void Fail(const std::string& digits, const std::string& what) {
    std::fprintf(stderr, "digits \"%s\": %s\n", digits.c_str(), what.c_str());
    std::abort();
}

// Each row as Planes strips of Width * BitsPerPixel bits, the highest plane first and the
// leftmost pixel in the high bits. A loop over every pixel, kept out of the coverage.
[[clang::no_sanitize("coverage")]] std::vector<std::uint8_t>
Packed(const std::vector<std::uint8_t>& pixels, const PictureFormat& format) {
    std::vector<std::uint8_t> bytes;
    const int bits = format.BitsPerPixel;
    for (int y = 0; y < format.Height; ++y) {
        for (int plane = format.Planes - 1; plane >= 0; --plane) {
            int filled = 0;
            std::uint8_t byte = 0;
            for (int x = 0; x < format.Width; ++x) {
                const int colour = pixels[static_cast<std::size_t>(y * format.Width + x)];
                byte = static_cast<std::uint8_t>(byte << bits |
                                                 (colour >> (plane * bits) & ((1 << bits) - 1)));
                filled += bits;
                if (filled == 8) {
                    bytes.push_back(byte);
                    filled = 0;
                    byte = 0;
                }
            }
            if (filled > 0) {
                bytes.push_back(static_cast<std::uint8_t>(byte << (8 - filled)));
            }
        }
    }
    return bytes;
}

// The first two bytes give the mode digits: as they stand when the first has its top bit
// set, else as two decimal digits. With the third byte odd the rest is made to fit the
// first candidate mode that can be saved (its size and header), so decoding is reached.
struct Input {
    std::string Digits;
    std::vector<std::uint8_t> Bytes;
};

Input InputOf(const std::uint8_t* data, std::size_t size) {
    Input input;
    if (data[0] & 0x80) {
        input.Digits = {static_cast<char>(data[0] & 0x7F), static_cast<char>(data[1])};
    } else {
        input.Digits = {static_cast<char>('0' + data[0] % 10),
                        static_cast<char>('0' + data[1] % 10)};
    }
    input.Bytes.assign(data + 3, data + size);
    if (data[2] % 2 == 0) {
        return input;
    }
    for (const PictureMode& mode : ModesOfDigits(input.Digits)) {
        if (auto format = PictureFormatOf(mode)) {
            std::vector<std::uint8_t> fitted(PictureSize(*format));
            for (std::size_t i = HEADER_BYTES; i < fitted.size() && !input.Bytes.empty(); ++i) {
                fitted[i] = input.Bytes[(i - HEADER_BYTES) % input.Bytes.size()];
            }
            fitted[0] = static_cast<std::uint8_t>((format->Width - 1) & 0xFF);
            fitted[1] = static_cast<std::uint8_t>((format->Width - 1) >> 8);
            fitted[2] = static_cast<std::uint8_t>((format->Height - 1) & 0xFF);
            fitted[3] = static_cast<std::uint8_t>((format->Height - 1) >> 8);
            input.Bytes = std::move(fitted);
            break;
        }
    }
    return input;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3 || size > 65535 + 3) {
        return 0;
    }
    const Input input = InputOf(data, size);
    const std::vector<PictureMode> candidates = ModesOfDigits(input.Digits);
    const auto chosen = ChooseFormat(input.Bytes, candidates);
    const auto picture = PictureOfFile(input.Bytes, input.Digits);
    if (const auto* reason = std::get_if<std::string>(&chosen)) {
        if (reason->empty() || reason->find('\n') != std::string::npos) {
            Fail(input.Digits, "a refusal without its one-line reason: \"" + *reason + "\"");
        }
        if (std::get_if<std::string>(&picture) == nullptr ||
            std::get<std::string>(picture) != *reason) {
            Fail(input.Digits, "the viewer's picture does not give the same refusal");
        }
        return 0;
    }
    const auto& [mode, format] = std::get<ChosenFormat>(chosen);
    if (std::find(candidates.begin(), candidates.end(), mode) == candidates.end() ||
        PictureFormatOf(mode) != format || PictureSize(format) != input.Bytes.size()) {
        Fail(input.Digits, "the chosen mode is not a candidate the bytes fit");
    }
    const std::vector<std::uint8_t> pixels = DecodePicture(input.Bytes, format);
    if (pixels.size() != static_cast<std::size_t>(format.Width) * format.Height) {
        Fail(input.Digits, "decoded " + std::to_string(pixels.size()) + " pixels for " +
                               std::to_string(format.Width) + " x " +
                               std::to_string(format.Height));
    }
    const std::vector<Rgb> palette = PaletteOf(mode);
    const auto* shown = std::get_if<ScreenPicture>(&picture);
    if (!shown || shown->Width != format.Width || shown->Height != format.Height ||
        shown->Pixels != pixels || shown->Palette != palette) {
        Fail(input.Digits, "the viewer's picture is not the decoded one");
    }
    const std::size_t colours = palette.size();
    if (std::any_of(pixels.begin(), pixels.end(), [&](std::uint8_t c) { return c >= colours; })) {
        Fail(input.Digits, "a colour index beyond the " + std::to_string(colours) + " colours");
    }
    const std::span<const std::uint8_t> rows(input.Bytes.data() + HEADER_BYTES,
                                             input.Bytes.size() - HEADER_BYTES - SPARE_BYTES);
    const std::vector<std::uint8_t> packed = Packed(pixels, format);
    if (!std::equal(rows.begin(), rows.end(), packed.begin(), packed.end())) {
        Fail(input.Digits, "the colours packed again differ from the picture's rows");
    }
    return 0;
}
