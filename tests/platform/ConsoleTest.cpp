/*
 * Drives the console of a TestPc and reads its screen back row by row, then checks the code page
 * 437 conversions on their own. Rows and columns count from 1, on a screen of 80 by 25. Keys are
 * scripted through the TestPc constructor, so they are already waiting when ReadLine is called.
 * Each test, and each ReadLine case, builds its own TestPc, so no screen or cursor state carries
 * over.
 */
#include "platform/Cp437.h"
#include "support/TestPc.h"

#include <gtest/gtest.h>

namespace {

TEST(Console, WriteWrapsAfterColumnEightyAndNewLineScrollsOnRowTwentyFive) {
    TestPc pc;
    Console& con = pc.Pc.Con;
    con.MoveCursor(79, 1);
    // The letters a and b take columns 79 and 80; c and d go on at column 1 of row 2.
    con.Write("abcd");
    EXPECT_EQ(pc.Row(1), std::string(78, ' ') + "ab");
    EXPECT_EQ(pc.Row(2), "cd");
    con.MoveCursor(1, 25);
    con.Write("last");
    // Scrolling moves every row up by one, so "cd" goes from row 2 to row 1 and "last" from 25 to
    // 24, while the cursor stays on row 25.
    con.NewLine();
    EXPECT_EQ(pc.Row(1), "cd");
    EXPECT_EQ(pc.Row(24), "last");
    EXPECT_EQ(pc.Row(25), "");
    EXPECT_EQ(con.CursorRow(), 25);
}

TEST(Console, ClearToEndOfRowKeepsTheCursor) {
    TestPc pc;
    Console& con = pc.Pc.Con;
    con.MoveCursor(1, 3);
    con.Write("0123456789");
    con.MoveCursor(4, 3);
    con.ClearToEndOfRow();
    EXPECT_EQ(pc.Row(3), "012");
    EXPECT_EQ(con.CursorColumn(), 4);
    con.WriteInteger(-42);
    EXPECT_EQ(pc.Row(3), "012-42");
}

// Line holds code page 437 bytes as ReadLine returns them, EchoedRow the UTF-8 text of the screen
// row: è is the single byte 8A in the first and two bytes in the second.
struct ReadLineCase {
    const char* Keys;
    const char* Line;
    const char* EchoedRow;
};

TEST(Console, ReadLineEditing) {
    const ReadLineCase cases[] = {
        {"12.5<Enter>", "12.5", "12.5"},
        {"12<Bksp>3<Enter>", "13", "13"},
        {"<Bksp><Bksp>7<Enter>", "7", "7"},
        {"abc<Esc>x<Enter>", "x", "x"},
        {"<Enter>", "", ""},
        {"è<Enter>", "\x8A", "è"},
        {"1<Up>2<F1><Enter>", "12", "12"},
    };
    for (const ReadLineCase& c : cases) {
        TestPc pc(c.Keys);
        pc.Pc.Con.MoveCursor(1, 4);
        EXPECT_EQ(pc.Pc.Con.ReadLine(pc.Pc.Kbd), c.Line) << c.Keys;
        EXPECT_EQ(pc.Row(4), c.EchoedRow) << c.Keys;
        EXPECT_EQ(pc.Pc.Con.CursorColumn(), 1);
        EXPECT_EQ(pc.Pc.Con.CursorRow(), 5);
    }
}

TEST(Console, ReadLineKeepsEightyCharacters) {
    TestPc pc(std::string(85, '9') + "<Enter>");
    pc.Pc.Con.MoveCursor(1, 2);
    EXPECT_EQ(pc.Pc.Con.ReadLine(pc.Pc.Kbd), std::string(80, '9'));
    // Keys beyond the eightieth are not echoed either.
    EXPECT_EQ(pc.Row(2), std::string(80, '9'));
    // Eighty echoed characters fill row 2 exactly, so a stray 81st would show up here.
    EXPECT_EQ(pc.Row(3), "");
}

TEST(Cp437, GlyphsAndRoundTrip) {
    EXPECT_EQ(Cp437ToUnicode(0x01), U'☺');
    EXPECT_EQ(Cp437ToUnicode(0x1F), U'▼');
    EXPECT_EQ(Cp437ToUnicode(0x7F), U'⌂');
    EXPECT_EQ(Cp437ToUnicode(0x82), U'é');
    EXPECT_EQ(Cp437ToUnicode(0x8A), U'è');
    EXPECT_EQ(Cp437ToUnicode(0xC9), U'╔');
    EXPECT_EQ(Cp437ToUnicode(0xFD), U'²');
    EXPECT_EQ(Cp437("perché ²╔"), "perch\x82 \xFD\xC9");
    EXPECT_EQ(Cp437ToUtf8("\x8A\xCD"), "è═");
    EXPECT_FALSE(Utf8ToCp437("€").has_value());
    EXPECT_FALSE(Utf8ToCp437("\xC3").has_value());
    EXPECT_FALSE(Utf8ToCp437("\xC0\x80").has_value());     // overlong 0
    EXPECT_FALSE(Utf8ToCp437("\xC1\x81").has_value());     // overlong A
    EXPECT_FALSE(Utf8ToCp437("\xED\xA0\x80").has_value()); // a surrogate
    // Codes below 32 are left out because their glyphs and the control characters both map back to
    // them; from 32 on each code must return from its own glyph.
    for (int code = 32; code < 256; ++code) {
        EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(code))), code);
    }
    // A control code comes back from itself and from its glyph; code 0's blank is the space.
    EXPECT_EQ(UnicodeToCp437(U'\x01'), 0x01);
    EXPECT_EQ(UnicodeToCp437(U'☺'), 0x01);
    EXPECT_EQ(UnicodeToCp437(U' '), 0x20);
    EXPECT_EQ(UnicodeToCp437(U'\x7F'), 0x7F);
}

} // namespace
