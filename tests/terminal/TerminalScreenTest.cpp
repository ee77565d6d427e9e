/*
 * Checks the text screen of 80x25 cells: its place on the terminal, the message for a terminal
 * that is too small, the characters sent for each cell and the removal of terminfo delays.
 */
#include "hosts/terminal/TerminalScreen.h"

#include "hosts/terminal/TerminalGuard.h"
#include "platform/Cp437.h"

#include <clocale>
#include <cwctype>
#include <gtest/gtest.h>
#include <wchar.h>

namespace {

TEST(TextArea, CentresTheScreenOrRefusesATooSmallTerminal) {
    EXPECT_EQ(TextArea(80, 25), (CellArea{0, 0, 80, 25}));
    EXPECT_EQ(TextArea(100, 40), (CellArea{10, 7, 80, 25}));
    // An odd spare column or row goes to the right or the bottom, as half of 1 rounds down to 0.
    EXPECT_EQ(TextArea(81, 26), (CellArea{0, 0, 80, 25}));
    EXPECT_FALSE(TextArea(79, 25));
    EXPECT_FALSE(TextArea(80, 24));
    EXPECT_FALSE(TextArea(0, 0));
}

TEST(EnlargeRequest, AsksForTheSizeAndTellsTheCurrentOne) {
    EXPECT_EQ(EnlargeRequest(70, 20), "Allarga il terminale ad almeno 80x25 caratteri (ora 70x20)");
}

TEST(TextCells, EveryPcCharacterIsOnePrintableColumn) {
    // What the terminal is sent for a cell: never a control character, never a
    // glyph that would take two columns and shift the rest of the row.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (int code = 0; code < 256; ++code) {
        const auto glyph = static_cast<wchar_t>(Cp437ToUnicode(static_cast<std::uint8_t>(code)));
        EXPECT_TRUE(std::iswprint(static_cast<wint_t>(glyph))) << "code " << code;
        EXPECT_EQ(wcwidth(glyph), 1) << "code " << code;
    }
}

TEST(WithoutPadding, DropsTerminfoDelays) {
    EXPECT_EQ(WithoutPadding("\x1b[m$<2>"), "\x1b[m");
    EXPECT_EQ(WithoutPadding("$<5*/>\x1b[?25h"), "\x1b[?25h");
    EXPECT_EQ(WithoutPadding("\x1b[?1049l"), "\x1b[?1049l");
    EXPECT_EQ(WithoutPadding("a$<1>b$<2>c"), "abc");
    // A "$<" that is never closed is ordinary text and stays.
    EXPECT_EQ(WithoutPadding("cost $<"), "cost $<");
}

} // namespace
