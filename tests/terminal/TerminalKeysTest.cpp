/*
 * Checks the translation of ncurses input into the bytes a PC program reads from its keyboard.
 * Ordinary keys give one CP437 byte, while extended keys give 0 and then a second code.
 * PcCharacters is checked with a table of single keys and with all the letters under Alt.
 * ControlCursorKeys is checked against live ncurses screens, because its key codes exist only once
 * a terminal description is loaded.
 */
#include "hosts/terminal/TerminalKeys.h"

#define NCURSES_NOMACROS
#include <cstdio>
#include <curses.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

struct KeyCase {
    TerminalKey Key;
    // True when an Esc came just before the key, which is how a terminal reports Alt.
    bool EscPrefixed;
    // Empty when the key has no PC equivalent and must produce nothing.
    std::vector<std::uint8_t> Expected;
    const char* Name;
};

// The kind has to travel with the value because the two number ranges overlap: KEY_DOWN is 258,
// which is also the code point of a letter.
TerminalKey Char(std::uint32_t value) {
    return {TerminalKey::Kind::Character, value};
}
TerminalKey Pad(int code) {
    return {TerminalKey::Kind::Keypad, static_cast<std::uint32_t>(code)};
}

TEST(PcCharacters, MapsTerminalKeysToThePcKeyboard) {
    const std::vector<KeyCase> cases{
        {Char('a'), false, {'a'}, "letter"},
        {Char('7'), false, {'7'}, "digit"},
        {Char(' '), false, {32}, "space"},
        {Char(13), false, {13}, "Enter (CR)"},
        {Pad(KEY_ENTER), false, {13}, "keypad Enter"},
        {Char(10), false, {10}, "Ctrl+Enter (LF)"},
        {Char(127), false, {8}, "Backspace as DEL"},
        {Char(8), false, {8}, "Backspace as ^H"},
        {Pad(KEY_BACKSPACE), false, {8}, "Backspace from terminfo"},
        {Char(9), false, {9}, "Tab"},
        {Char(27), false, {27}, "Esc"},
        {Char(3), false, {3}, "Ctrl+C"},
        {Char(0), false, {0, 0x03}, "Ctrl+@ is extended, never a bare 0"},
        {Char(U'è'), false, {138}, "è in CP437"},
        {Char(U'²'), false, {253}, "superscript two"},
        {Char(U'€'), false, {}, "no CP437 code: no key"},
        {Pad(KEY_UP), false, {0, 0x48}, "Up"},
        {Pad(KEY_DOWN), false, {0, 0x50}, "Down"},
        {Pad(KEY_LEFT), false, {0, 0x4B}, "Left"},
        {Pad(KEY_RIGHT), false, {0, 0x4D}, "Right"},
        {Pad(KEY_SLEFT), false, {0, 0x4B}, "Shift+Left"},
        {Pad(KEY_HOME), false, {0, 0x47}, "Home"},
        {Pad(KEY_A1), false, {0, 0x47}, "keypad Home"},
        {Pad(KEY_END), false, {0, 0x4F}, "End"},
        {Pad(KEY_PPAGE), false, {0, 0x49}, "PgUp"},
        {Pad(KEY_NPAGE), false, {0, 0x51}, "PgDn"},
        {Pad(KEY_IC), false, {0, 0x52}, "Insert"},
        {Pad(KEY_DC), false, {0, 0x53}, "Delete"},
        {Pad(KEY_BTAB), false, {0, 0x0F}, "Shift+Tab"},
        {Pad(KEY_F(1)), false, {0, 0x3B}, "F1"},
        {Pad(KEY_F(2)), false, {0, 0x3C}, "F2"},
        {Pad(KEY_F(10)), false, {0, 0x44}, "F10"},
        {Pad(KEY_F(11)), false, {0, 0x85}, "F11"},
        {Pad(KEY_F(12)), false, {0, 0x86}, "F12"},
        {Pad(KEY_F(13)), false, {0, 0x54}, "Shift+F1 (xterm F13)"},
        {Pad(KEY_F(25)), false, {0, 0x5E}, "Ctrl+F1 (xterm F25)"},
        {Pad(KEY_F(37)), false, {}, "Ctrl+Shift+F1: not on a PC"},
        {Pad(KEY_F(49)), false, {0, 0x68}, "Alt+F1 (xterm F49)"},
        {Pad(KEY_F(58)), false, {0, 0x71}, "Alt+F10 (xterm F58)"},
        {Pad(KEY_RESIZE), false, {}, "not a key"},
        {Pad(KEY_MOUSE), false, {}, "not a key"},
        // Alt+key arrives as Esc and the key.
        {Char('x'), true, {0, 0x2D}, "Alt+X"},
        {Char('S'), true, {0, 0x1F}, "Alt+Shift+S"},
        {Char('1'), true, {0, 0x78}, "Alt+1"},
        {Char('0'), true, {0, 0x81}, "Alt+0"},
        {Pad(KEY_F(1)), true, {0, 0x68}, "Alt+F1 as Esc, F1"},
        {Pad(KEY_F(10)), true, {0, 0x71}, "Alt+F10 as Esc, F10"},
        {Pad(KEY_F(12)), true, {0, 0x8C}, "Alt+F12 as Esc, F12"},
        {Char(27), true, {27, 27}, "Esc twice"},
        {Char(13), true, {27, 13}, "Esc, then Enter"},
        {Pad(KEY_UP), true, {27, 0, 0x48}, "Esc, then Up"},
        {Pad(KEY_F(13)), true, {27, 0, 0x54}, "Esc, then Shift+F1"},
        {Char(U'€'), true, {27}, "Esc, then a key with no code"},
    };
    // With Esc in front, a key that has an Alt code gives that code alone: x becomes 0, 0x2D. Any
    // other key here gives 27 followed by its own bytes, so Up becomes 27, 0, 0x48 and a key
    // without a code leaves just the 27.
    for (const KeyCase& c : cases) {
        EXPECT_EQ(PcCharacters(c.Key, c.EscPrefixed), c.Expected) << c.Name;
    }
}

TEST(PcCharacters, EveryLetterWithAltGivesItsScanCode) {
    const std::string_view rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    // Scan codes run on without gaps along each row of letters, so the first one and the position
    // are enough: s is second in its row, 0x1E + 1 = 0x1F.
    const std::uint8_t firstScan[] = {0x10, 0x1E, 0x2C};
    for (int row = 0; row < 3; ++row) {
        for (std::size_t i = 0; i < rows[row].size(); ++i) {
            const std::vector<std::uint8_t> expected{0,
                                                     static_cast<std::uint8_t>(firstScan[row] + i)};
            EXPECT_EQ(PcCharacters(Char(static_cast<unsigned char>(rows[row][i])), true), expected)
                << "Alt+" << rows[row][i];
        }
    }
}

// Ctrl with the cursor keys has no fixed ncurses code: the terminal's description names the
// sequences, ncurses numbers them when it starts.
TEST(ControlCursorKeys, FollowTheTerminalsDescription) {
    struct Case {
        const char* Term;
        // Empty for a terminal whose description has no such keys; the result must then be an
        // empty map.
        std::map<std::string, std::uint8_t> Sent; // what the terminal sends: the PC scan code
    };
    const std::vector<Case> cases{
        {"xterm",
         {{"\x1b[1;5D", 0x73},
          {"\x1b[1;5C", 0x74},
          {"\x1b[1;5F", 0x75},
          {"\x1b[6;5~", 0x76},
          {"\x1b[1;5H", 0x77},
          {"\x1b[5;5~", 0x84},
          {"\x1b[1;5A", 0x8D},
          {"\x1b[1;5B", 0x91},
          {"\x1b[2;5~", 0x92},
          {"\x1b[3;5~", 0x93}}},
        {"vt100", {}},
    };
    for (const Case& c : cases) {
        // The null device stands in for the terminal, so ncurses neither draws on the one running
        // the tests nor reads from it.
        FILE* out = std::fopen("/dev/null", "w");
        FILE* in = std::fopen("/dev/null", "r");
        // newterm takes the terminal type as an argument, so the outcome does not depend on TERM,
        // and it makes the new screen the current one, which the calls below work on.
        SCREEN* screen = newterm(c.Term, out, in);
        ASSERT_NE(screen, nullptr) << c.Term;
        keypad(stdscr, TRUE);
        std::map<int, std::uint8_t> expected;
        for (const auto& [sequence, scan] : c.Sent) {
            // The number ncurses gave the sequence is looked up, not written down here, as it may
            // differ between descriptions. A sequence it does not know would give 0 and spoil the
            // comparison.
            expected[key_defined(sequence.c_str())] = scan;
        }
        EXPECT_EQ(ControlCursorKeys(), expected) << c.Term;
        // The order matters: ncurses may still write while it leaves the screen, so the streams
        // are closed only after the screen is deleted.
        endwin();
        delscreen(screen);
        std::fclose(out);
        std::fclose(in);
    }
}

} // namespace
