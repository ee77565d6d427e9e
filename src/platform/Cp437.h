#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The PC character set. Codes 1-31 and 127 map to their glyphs (smileys, arrows,
// the house), as the PC showed them on screen; code 0 shows as a blank.
char32_t Cp437ToUnicode(std::uint8_t code);
std::optional<std::uint8_t> UnicodeToCp437(char32_t character);

std::string Cp437ToUtf8(std::string_view cp437);
// nullopt when the text is not valid UTF-8 or holds a character with no CP437 code.
std::optional<std::string> Utf8ToCp437(std::string_view utf8);
// For the program's own literals, which are known to map.
std::string Cp437(std::string_view utf8);

// One UTF-8 character from the front of text; nullopt when it is not valid UTF-8.
struct DecodedChar {
    char32_t Character;
    std::size_t Length;
};
std::optional<DecodedChar> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t character);
