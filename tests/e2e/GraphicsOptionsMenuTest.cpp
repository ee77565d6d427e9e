/*
 * Drives sessions through the graphics options with scripted keys and compares the dumped screens
 * with expected ones. OptionsScreen gives the plain menu, and WithAxesChoice and AspectScreen lay
 * a message or a question over it. In the scripts 4 opens this menu, 1 to 3 pick an entry, and the
 * last 6 ends the session with code 0.
 */
#include "support/Session.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// Columns count from 1, so column 5 puts four spaces before the text; column 0 would become a huge
// unsigned count.
std::string At(int column, std::string_view text) {
    return std::string(static_cast<std::size_t>(column - 1), ' ') + std::string(text);
}

// Entry 2 names the change it would make, so axes that are on give the "non disegnare" wording.
std::vector<std::string> OptionsScreen(bool axesOn) {
    std::vector<std::string> rows(25);
    rows[4] = At(33, "OPZIONI GRAFICHE");
    rows[9] = At(5, "1   cambiare la risoluzione grafica");
    rows[12] = At(5, axesOn ? "2   non disegnare gli assi cartesiani"
                            : "2   disegnare gli assi cartesiani");
    rows[15] = At(5, "3   cambiare il valore del parametro \"ASPECT\"");
    return rows;
}

// Takes the rows from before the choice: entry 2 keeps its old wording while the message is up and
// changes once the menu is opened again.
std::vector<std::string> WithAxesChoice(std::vector<std::string> rows, bool nowOn) {
    rows[19] = nowOn ? At(17, "Opzione scelta: disegnare gli assi cartesiani")
                     : At(16, "Opzione scelta: non disegnare gli assi cartesiani");
    rows[22] = At(26, "PER CONTINUARE, PREMI UN TASTO");
    return rows;
}

std::vector<std::string> AspectScreen(std::string_view shown) {
    std::vector<std::string> rows = OptionsScreen(true);
    rows[19] = "Valore attuale di \"ASPECT\" : " + std::string(shown);
    rows[20] = "Nuovo valore?";
    return rows;
}

TEST(GraphicsOptionsMenu, OnlyOneTwoOrThreeLeaveIt) {
    const Session s = RunSession(FromMenu("4<dump:menu><Esc><Enter>09x <F2><dump:still>1<Esc>6"));
    EXPECT_EQ(s.Rows("menu"), OptionsScreen(true));
    EXPECT_EQ(s.Rows("still"), OptionsScreen(true));
    EXPECT_EQ(s.ExitCode, 0);
}

TEST(GraphicsOptionsMenu, ChoiceTwoTwiceRestoresTheAxesSwitch) {
    const Session s = RunSession(FromMenu("42<dump:off>x"
                                          "4<dump:menuoff>2<dump:on>x"
                                          "4<dump:menuon>1<Esc>6"));
    EXPECT_EQ(s.Rows("off"), WithAxesChoice(OptionsScreen(true), false));
    EXPECT_EQ(s.Rows("menuoff"), OptionsScreen(false));
    EXPECT_EQ(s.Rows("on"), WithAxesChoice(OptionsScreen(false), true));
    EXPECT_EQ(s.Rows("menuon"), OptionsScreen(true));
    EXPECT_EQ(s.ExitCode, 0);
}

TEST(EditAspect, EmptyKeepsCommaIsAskedAgainPointIsTaken) {
    const Session s = RunSession(FromMenu("43<dump:aspect><Enter>"
                                          "43<dump:kept>1,5<Enter><dump:reask>1.5<Enter>"
                                          "43<dump:changed>x<Enter>2.50000000000e1<Enter>"
                                          "43<dump:cut><Enter>6"));
    EXPECT_EQ(s.Rows("aspect"), AspectScreen("1"));
    // Dumped cursor positions count from 1: row 21 is rows[20], and the 13 characters of the
    // question plus a space lead to column 15.
    EXPECT_NE(s.Json("aspect").find(R"("cursor":{"col":15,"row":21,"visible":true})"),
              std::string::npos)
        << s.Json("aspect");
    EXPECT_EQ(s.Rows("kept"), AspectScreen("1"));
    EXPECT_EQ(s.Rows("reask"), AspectScreen("1"));
    EXPECT_EQ(s.Rows("changed"), AspectScreen("1.5"));
    // Only the first 13 characters of the line count: 2.50000000000 of 2.50000000000e1.
    EXPECT_EQ(s.Rows("cut"), AspectScreen("2.5"));
    EXPECT_EQ(s.ExitCode, 0);
}

TEST(EditAspect, ATypedValueLastsUntilTheNextResolutionChoice) {
    // After 42x the axes are off, so a full AspectScreen would not match and row 19 alone is
    // compared. Entry 5 is the mode already in use, yet choosing it still resets 2 to 1.
    const Session s = RunSession(FromMenu("432<Enter>"
                                          "42x"
                                          "43<dump:typed><Enter>"
                                          "415"
                                          "43<dump:reset><Enter>6"));
    EXPECT_EQ(s.Rows("typed")[19], "Valore attuale di \"ASPECT\" : 2");
    EXPECT_EQ(s.Rows("reset")[19], "Valore attuale di \"ASPECT\" : 1");
    EXPECT_EQ(s.ExitCode, 0);
}

} // namespace
