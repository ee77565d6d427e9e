// The CP437 characters from the build machine's iconv, for the font converter, which writes
// them out for the programs.
#include "platform/Cp437Characters.h"

#include <iconv.h>
#include <numeric>
#include <stdexcept>
#include <string_view>

namespace {

// The control codes have no glyph in the iconv table: these are the ones the PC's
// character generator drew.
constexpr std::u32string_view CONTROL_GLYPHS = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

std::array<char32_t, 256> ConvertedByIconv() {
    iconv_t cd = iconv_open("UTF-32LE", "CP437");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("the system's iconv has no CP437 table");
    }
    std::array<char, 256> codes;
    std::iota(codes.begin(), codes.end(), 0);
    std::array<unsigned char, 4 * 256> utf32{};
    char* in = codes.data();
    char* out = reinterpret_cast<char*>(utf32.data());
    std::size_t inLeft = codes.size(), outLeft = utf32.size();
    const bool converted = iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!converted) {
        throw std::runtime_error("the system's iconv cannot convert CP437");
    }
    std::array<char32_t, 256> characters{};
    for (std::size_t code = 0; code < 256; ++code) {
        const unsigned char* c = &utf32[4 * code];
        characters[code] = static_cast<char32_t>(c[0] | c[1] << 8 | c[2] << 16 |
                                                 static_cast<char32_t>(c[3]) << 24);
    }
    for (std::size_t code = 0; code < CONTROL_GLYPHS.size(); ++code) {
        characters[code] = CONTROL_GLYPHS[code];
    }
    characters[127] = U'⌂';
    return characters;
}

} // namespace

const std::array<char32_t, 256>& Cp437Characters() {
    static const std::array<char32_t, 256> characters = ConvertedByIconv();
    return characters;
}
