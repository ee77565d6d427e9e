#include "platform/Cp437.h"

#include "platform/Cp437Characters.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// Every character with a code, in order of character, for a binary search.
struct Code {
    char32_t Character;
    std::uint8_t Value;
};

std::vector<Code> BuildFromUnicode() {
    // Typed text reaches the program as plain ASCII, control codes included; the glyphs of
    // the other codes stand for them, the lowest code where two share a glyph.
    const auto& characters = Cp437Characters();
    std::vector<Code> from;
    from.reserve(128 + 256);
    for (int code = 0; code < 128; ++code) {
        from.push_back({static_cast<char32_t>(code), static_cast<std::uint8_t>(code)});
    }
    for (int code = 0; code < 256; ++code) {
        if (characters[code] >= 128) {
            from.push_back({characters[code], static_cast<std::uint8_t>(code)});
        }
    }
    std::sort(from.begin(), from.end(), [](const auto& a, const auto& b) {
        return a.Character != b.Character ? a.Character < b.Character : a.Value < b.Value;
    });
    from.erase(std::unique(from.begin(), from.end(),
                           [](const auto& a, const auto& b) { return a.Character == b.Character; }),
               from.end());
    return from;
}

const std::vector<Code>& FromUnicode() {
    static const std::vector<Code> from = BuildFromUnicode();
    return from;
}

} // namespace

char32_t Cp437ToUnicode(std::uint8_t code) {
    return Cp437Characters()[code];
}

std::optional<std::uint8_t> UnicodeToCp437(char32_t character) {
    const auto& from = FromUnicode();
    const auto found =
        std::lower_bound(from.begin(), from.end(), character,
                         [](const auto& code, char32_t wanted) { return code.Character < wanted; });
    if (found == from.end() || found->Character != character) {
        return std::nullopt;
    }
    return found->Value;
}

// Decodes only the first character; Length tells the caller how many bytes to step over.
std::optional<DecodedChar> DecodeUtf8(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    // The leading bits give the length in bytes. A continuation byte or a lead of 0xF8 and above
    // gives 0 and is refused.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || text.size() < length) {
        return std::nullopt;
    }
    // The mask drops the length bits of the lead byte. For é, C3 A9, 0xC3 & 0x1F is 3, and
    // shifting in 0x29 gives 0xE9.
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = character << 6 | (byte(i) & 0x3F);
    }
    // Overlong forms and surrogates are not UTF-8: a script must not smuggle a 0 in as C0 80.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    // SMALLEST is indexed by length, so entry 0 is just a filler. F4 90 80 80 decodes to 0x110000
    // and fails the last test.
    if (character < SMALLEST[length] || (character >= 0xD800 && character <= 0xDFFF) ||
        character > 0x10FFFF) {
        return std::nullopt;
    }
    return DecodedChar{character, length};
}

// Does not check its argument: a surrogate would come out as three bytes that DecodeUtf8 refuses.
// ⌂, U+2302, becomes E2 8C 82.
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

// All or nothing: one malformed sequence or one character without a code discards the whole
// result. Empty input gives an empty string, not nullopt.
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

// For text the caller expects to convert; failure is reported as a logic_error, whether the UTF-8
// is malformed or a character has no code.
std::string Cp437(std::string_view utf8) {
    auto text = Utf8ToCp437(utf8);
    if (!text) {
        throw std::logic_error("text has no CP437 form");
    }
    return *text;
}
