#pragma once

#include <cstdint>
#include <map>
#include <vector>

// One key as ncurses reports it: a character (wget_wch gave OK) or a keypad code
// (wget_wch gave KEY_CODE_YES).
struct TerminalKey {
    enum class Kind { Character, Keypad };
    Kind What = Kind::Character;
    std::uint32_t Value = 0;
};

// The PC characters a key gives: one, or 0 and a scan code for an extended key;
// none for a key the PC keyboard does not have. escPrefixed: the key came right
// behind an Esc, which is how terminals send Alt+key.
std::vector<std::uint8_t> PcCharacters(TerminalKey key, bool escPrefixed);

// The keypad codes ncurses gave, at run time, to the terminal's Ctrl+cursor keys (kLFT5 and
// the others its terminfo entry names), with the PC scan code of each. ncurses must be
// running, with the keypad on.
std::map<int, std::uint8_t> ControlCursorKeys();
