/*
 * Builds an expected text screen from placed texts and reads the actual one from a TestPc, both as
 * 25 trimmed rows that can be compared directly.
 */
#include "support/ScreenLayout.h"

#include "platform/Cp437.h"
#include "support/TestPc.h"

#include <array>

std::vector<std::string> ScreenOf(const std::vector<Placed>& texts) {
    std::array<std::u32string, 25> rows;
    rows.fill(std::u32string(80, U' '));
    for (const Placed& placed : texts) {
        // Decoded to whole characters first, so that a character of several UTF-8 bytes still
        // fills one column.
        std::u32string wide;
        for (std::string_view utf8 = placed.Text; !utf8.empty();) {
            const DecodedChar decoded = *DecodeUtf8(utf8);
            wide += decoded.Character;
            utf8.remove_prefix(decoded.Length);
        }
        // Rows and columns count from 1. Where texts overlap, the later one wins.
        rows[static_cast<std::size_t>(placed.Row - 1)].replace(
            static_cast<std::size_t>(placed.Column - 1), wide.size(), wide);
    }
    std::vector<std::string> screen;
    for (std::u32string& row : rows) {
        // On a blank row the search gives npos, and npos + 1 is 0, so the whole row is erased.
        row.erase(row.find_last_not_of(U' ') + 1);
        std::string utf8;
        for (char32_t c : row) {
            utf8 += EncodeUtf8(c);
        }
        screen.push_back(utf8);
    }
    return screen;
}

std::vector<std::string> ScreenRows(const TestPc& pc) {
    std::vector<std::string> rows;
    for (int row = 1; row <= 25; ++row) {
        rows.push_back(pc.Row(row));
    }
    return rows;
}
