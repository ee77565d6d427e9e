#include "platform/Cp437.h"

#include <array>
#include <iconv.h>
#include <stdexcept>
#include <unordered_map>

namespace {

// The control codes have no glyph in the iconv table: these are the ones the PC's
// character generator drew.
constexpr std::u32string_view CONTROL_GLYPHS = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

struct Tables {
    std::array<char32_t, 256> ToUnicode{};
    std::unordered_map<char32_t, std::uint8_t> FromUnicode;
};

Tables BuildTables() {
    Tables tables;
    iconv_t cd = iconv_open("UTF-32LE", "CP437");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("the system's iconv has no CP437 table");
    }
    for (int code = 0; code < 256; ++code) {
        char in = static_cast<char>(code);
        unsigned char out[4] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1, outLeft = 4;
        iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        tables.ToUnicode[code] = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 |
                                                       static_cast<char32_t>(out[3]) << 24);
    }
    iconv_close(cd);
    for (std::size_t code = 0; code < CONTROL_GLYPHS.size(); ++code) {
        tables.ToUnicode[code] = CONTROL_GLYPHS[code];
    }
    tables.ToUnicode[127] = U'⌂';
    for (int code = 255; code >= 0; --code) {
        tables.FromUnicode[tables.ToUnicode[code]] = static_cast<std::uint8_t>(code);
    }
    // Typed text reaches the program as plain ASCII, control codes included.
    for (int code = 0; code < 128; ++code) {
        tables.FromUnicode[static_cast<char32_t>(code)] = static_cast<std::uint8_t>(code);
    }
    return tables;
}

const Tables& TheTables() {
    static const Tables tables = BuildTables();
    return tables;
}

} // namespace

char32_t Cp437ToUnicode(std::uint8_t code) {
    return TheTables().ToUnicode[code];
}

std::optional<std::uint8_t> UnicodeToCp437(char32_t character) {
    const auto& from = TheTables().FromUnicode;
    auto found = from.find(character);
    if (found == from.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<DecodedChar> DecodeUtf8(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || text.size() < length) {
        return std::nullopt;
    }
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = character << 6 | (byte(i) & 0x3F);
    }
    // Overlong forms and surrogates are not UTF-8: a script must not smuggle a 0 in as C0 80.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < SMALLEST[length] || (character >= 0xD800 && character <= 0xDFFF) ||
        character > 0x10FFFF) {
        return std::nullopt;
    }
    return DecodedChar{character, length};
}

std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string Cp437ToUtf8(std::string_view cp437) {
    std::string out;
    for (char code : cp437) {
        out += EncodeUtf8(Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    }
    return out;
}

std::optional<std::string> Utf8ToCp437(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        auto decoded = DecodeUtf8(utf8);
        if (!decoded) {
            return std::nullopt;
        }
        auto code = UnicodeToCp437(decoded->Character);
        if (!code) {
            return std::nullopt;
        }
        out += static_cast<char>(*code);
        utf8.remove_prefix(decoded->Length);
    }
    return out;
}

std::string Cp437(std::string_view utf8) {
    auto text = Utf8ToCp437(utf8);
    if (!text) {
        throw std::logic_error("text has no CP437 form");
    }
    return *text;
}
