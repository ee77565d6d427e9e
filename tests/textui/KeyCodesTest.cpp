/*
 * Checks how keyboard bytes become the program's key codes. Plain characters and the scan codes of
 * extended keys have a function each, tested by table; ReadKeyCode is then run on a scripted
 * keyboard, where it must pick the right one.
 */
#include "textui/KeyCodes.h"

#include "support/TestPc.h"

#include <gtest/gtest.h>

namespace {

struct PlainCase {
    std::uint8_t Character;
    KeyCode Expected;
};

TEST(KeyCodes, PlainCharacters) {
    // Digits stand for themselves and letters go on from 10 in either case, so Z is 10 + 25 = 35
    // and the space comes next with 36.
    const PlainCase cases[] = {
        {'0', 0},           {'9', 9},         {'A', 10},        {'a', 10},        {'M', KEY_M},
        {'m', KEY_M},       {'N', KEY_N},     {'n', KEY_N},     {'S', KEY_S},     {'s', KEY_S},
        {'Z', 35},          {'z', 35},        {' ', 36},        {13, KEY_ENTER},  {27, KEY_ESC},
        {8, KEY_BACKSPACE}, {'+', 58},        {'-', 59},        {9, KEY_OTHER},   {1, KEY_OTHER},
        {26, KEY_OTHER},    {10, KEY_OTHER},  {'/', KEY_OTHER}, {'@', KEY_OTHER}, {'[', KEY_OTHER},
        {138, KEY_OTHER},   {255, KEY_OTHER},
    };
    for (const PlainCase& c : cases) {
        EXPECT_EQ(KeyCodeOf(c.Character), c.Expected) << "character " << int(c.Character);
    }
}

TEST(KeyCodes, ExtendedKeys) {
    // Here Character holds a scan code. Function keys run on without gaps: 0x3B gives 48, and
    // 0x44, nine further, gives 57.
    const PlainCase cases[] = {
        {0x48, 40},
        {0x4B, 41},
        {0x4D, 42},
        {0x50, 43},
        {0x47, 44},
        {0x49, 45},
        {0x4F, 46},
        {0x51, 47},
        {0x3B, 48},
        {0x3C, KEY_F2},
        {0x44, 57},
        {0x68, 60},
        {0x71, 69},
        // Insert, Delete, Alt+letters, F11 and anything else.
        {0x52, KEY_OTHER},
        {0x53, KEY_OTHER},
        {0x1E, KEY_OTHER},
        {0x2C, KEY_OTHER},
        {0x85, KEY_OTHER},
        {0x00, KEY_OTHER},
        {0x72, KEY_OTHER},
        {0x45, KEY_OTHER},
    };
    for (const PlainCase& c : cases) {
        EXPECT_EQ(ExtendedKeyCodeOf(c.Character), c.Expected) << "scan " << int(c.Character);
    }
}

TEST(KeyCodes, ReadKeyCodeTakesBothCharactersOfAnExtendedKey) {
    // Ctrl-H and Ctrl-M send the same bytes as Backspace and Enter. The closing 7 is read
    // correctly only if no second byte of F2 or Alt-X was left behind.
    TestPc pc("<F2><Ctrl-H><Ctrl-M><Ctrl-A><Alt-X><Tab>7");
    EXPECT_EQ(ReadKeyCode(pc.P), KEY_F2);
    EXPECT_EQ(ReadKeyCode(pc.P), KEY_BACKSPACE);
    EXPECT_EQ(ReadKeyCode(pc.P), KEY_ENTER);
    EXPECT_EQ(ReadKeyCode(pc.P), KEY_OTHER);
    EXPECT_EQ(ReadKeyCode(pc.P), KEY_OTHER);
    EXPECT_EQ(ReadKeyCode(pc.P), KEY_OTHER);
    EXPECT_EQ(ReadKeyCode(pc.P), 7);
}

} // namespace
