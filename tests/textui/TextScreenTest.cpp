/*
 * Checks the helpers that centre a line, wait for a key and shape the cursor, by reading back the
 * screen, cursor and keyboard of a test machine. Row 25 gets special care, since running past its
 * end could scroll the screen.
 */
#include "textui/TextScreen.h"

#include "support/TestPc.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(TextScreen, CentreColumn) {
    EXPECT_EQ(CentreColumn(std::string(80, 'x')), 1);
    EXPECT_EQ(CentreColumn(std::string(79, 'x')), 1);
    EXPECT_EQ(CentreColumn(std::string(85, 'x')), 1);
    // Seven characters leave 73 columns; half of that, rounded down, is 36, so the text starts in
    // column 37. Texts over 80 characters start in column 1.
    EXPECT_EQ(CentreColumn("TRAVESI"), 37);
    EXPECT_EQ(CentreColumn("x"), 40);
    EXPECT_EQ(CentreColumn(""), 41);
    EXPECT_EQ(CentreColumn("PER CONTINUARE, PREMI UN TASTO"), 26);
}

TEST(TextScreen, WriteCentredCutsAtEightyColumns) {
    TestPc pc;
    const std::string text = std::string(80, 'a') + "bbbbb";
    // Filling column 80 takes the cursor to the start of row 6, where the five b would appear if
    // they were not cut.
    WriteCentred(pc.P, 5, text);
    EXPECT_EQ(pc.Row(5), std::string(80, 'a'));
    EXPECT_EQ(pc.Row(6), "");
    EXPECT_EQ(pc.Pc.Con.CursorColumn(), 1);
    EXPECT_EQ(pc.Pc.Con.CursorRow(), 6);
}

TEST(TextScreen, WriteCentredOnRowTwentyFiveDoesNotScroll) {
    TestPc pc;
    // A marker: a scroll would carry it off row 1.
    WriteCentred(pc.P, 1, "top");
    WriteCentred(pc.P, 25, "I dati sono esatti? (S/N)");
    EXPECT_EQ(pc.Row(1), std::string(38, ' ') + "top");
    EXPECT_EQ(pc.Row(25), std::string(27, ' ') + "I dati sono esatti? (S/N)");
    EXPECT_EQ(pc.Pc.Con.CursorRow(), 25);
    EXPECT_EQ(pc.Pc.Con.CursorColumn(), 28 + 25);
    // A full-width line on row 25 does not scroll either.
    WriteCentred(pc.P, 25, std::string(80, 'z'));
    EXPECT_EQ(pc.Row(1), std::string(38, ' ') + "top");
    EXPECT_EQ(pc.Row(25), std::string(80, 'z'));
}

TEST(TextScreen, WaitKeyConsumesOnlyTheLeadingZeroOfAnExtendedKey) {
    TestPc pc("<F1>");
    WaitKey(pc.P);
    // F1 sends 0 and then 0x3B. WaitKey reads one byte, so the second is left for the next reader.
    EXPECT_EQ(pc.Pc.Kbd.ReadChar(), 0x3B);
}

TEST(TextScreen, CursorShapes) {
    TestPc pc;
    SetCursorVisible(pc.P, false);
    EXPECT_EQ(pc.Pc.Con.CursorStartLine(), 0x20);
    EXPECT_EQ(pc.Pc.Con.CursorEndLine(), 0);
    EXPECT_FALSE(pc.Pc.Con.CursorVisible());
    SetCursorVisible(pc.P, true);
    EXPECT_EQ(pc.Pc.Con.CursorStartLine(), 6);
    EXPECT_EQ(pc.Pc.Con.CursorEndLine(), 7);
    EXPECT_TRUE(pc.Pc.Con.CursorVisible());
}

TEST(TextScreen, PauseMessageWritesWithoutNewLineAndWaits) {
    TestPc pc("k");
    PauseMessage(pc.P, 23);
    EXPECT_EQ(pc.Row(23), std::string(25, ' ') + "PER CONTINUARE, PREMI UN TASTO");
    EXPECT_EQ(pc.Pc.Con.CursorRow(), 23);
    // Nothing is left to read, so the pause took the one key.
    EXPECT_THROW(pc.Pc.Kbd.ReadChar(), ScriptExhausted);
}

} // namespace
