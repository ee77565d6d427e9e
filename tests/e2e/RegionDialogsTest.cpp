/*
 * Walks through the two dialogs that choose a region of the plane, a centre with a radius (key 2)
 * and a rectangle (key 3), and compares each stage with an expected screen. The screens grow from
 * DialogScreen by copying the previous stage and changing the rows that a new answer fills.
 * Refused answers must bring back the earlier stage exactly, and n at the confirmation starts the
 * dialog again.
 */
#include "support/Session.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// The script ends at the last question, where the headless run stops with code 3.
constexpr int SCRIPT_USED_UP = 3;

std::string At(int column, std::string_view text) {
    return std::string(static_cast<std::size_t>(column - 1), ' ') + std::string(text);
}

// Centres the line on 80 columns, rounding to the left: with "0" it has 32 characters and starts
// at (82 - 32) / 2 = 25, with "-5" it has 33 and starts at 24.
std::string LastValid(std::string_view value) {
    const std::string line = "Ultimo valore valido inserito: " + std::string(value);
    return At((82 - static_cast<int>(line.size())) / 2, line);
}

std::string CursorOf(const Session& s, std::string_view dump) {
    const std::string json = s.Json(dump);
    const std::size_t start = json.find("\"cursor\"");
    // The first closing brace ends the cursor object, and the + 1 keeps that brace in the result.
    return json.substr(start, json.find('}', start) - start + 1);
}

std::vector<std::string> DialogScreen() {
    std::vector<std::string> rows(25);
    rows[1] = At(26, "SCELTA DELLA PORZIONE DI PIANO");
    return rows;
}

std::vector<std::string> CentreScreen() {
    std::vector<std::string> rows = DialogScreen();
    rows[4] = At(5, "Scegli le coordinate del centro della regione che vuoi studiare:");
    rows[5] = At(10, "ascissa:");
    rows[24] = LastValid("0");
    return rows;
}

TEST(NeighbourhoodDialog, AsksCentreThenRadiusAgainUntilPositive) {
    // Both 0 and -3 are refused without replacing the last valid radius, so the empty line that
    // follows yields 5. At the confirmation Esc and x do nothing.
    const Session s = RunSession(FromMenu("2<dump:centre><Enter><Enter><dump:radius>"
                                          "0<Enter><dump:zero>-3<Enter><Enter><dump:confirm>"
                                          "<Esc>x<dump:still>n<dump:again>"));
    EXPECT_EQ(s.Rows("centre"), CentreScreen());
    EXPECT_EQ(CursorOf(s, "centre"), R"("cursor":{"col":19,"row":6,"visible":true})");

    std::vector<std::string> radius = CentreScreen();
    radius[5] = At(10, "ascissa: 0");
    radius[6] = At(10, "ordinata: 0");
    radius[8] = At(5, "Scegli il raggio dell'intorno:");
    radius[24] = LastValid("5");
    EXPECT_EQ(s.Rows("radius"), radius);
    // The prompt fills columns 5 to 34 and a space follows, hence column 36.
    EXPECT_EQ(CursorOf(s, "radius"), R"("cursor":{"col":36,"row":9,"visible":true})");
    EXPECT_EQ(s.Rows("zero"), radius);
    EXPECT_EQ(CursorOf(s, "zero"), CursorOf(s, "radius"));

    std::vector<std::string> confirm = radius;
    confirm[8] = At(5, "Scegli il raggio dell'intorno: 5");
    confirm[24] = At(28, "I dati sono esatti? (S/N)");
    EXPECT_EQ(s.Rows("confirm"), confirm);
    EXPECT_NE(s.Json("confirm").find(R"("visible":false)"), std::string::npos);
    EXPECT_EQ(s.Rows("still"), confirm);
    EXPECT_EQ(s.Rows("again"), CentreScreen());
    EXPECT_EQ(s.ExitCode, SCRIPT_USED_UP);
}

TEST(NeighbourhoodDialog, EnterInTheOptionsMenuOpensIt) {
    const Session s = RunSession(FromMenu("<Enter><dump:centre>"));
    EXPECT_EQ(s.Rows("centre"), CentreScreen());
}

TEST(RectangleDialog, ReversedOrEqualEndsAskTheAxisAgain) {
    // Equal ends (2, 2) and reversed ends (4, -4) drop both answers, so the -5 offered stays and
    // the empty line later takes it as the lower Y.
    const Session s = RunSession(FromMenu("3<dump:x>2<Enter>2<Enter><dump:xagain>1<Enter>3<Enter>"
                                          "<dump:y>4<Enter>-4<Enter><dump:yagain><Enter>7<Enter>"
                                          "<dump:confirm>n<dump:redraw>"));
    std::vector<std::string> x = DialogScreen();
    x[4] = At(5, "Valori della X :");
    x[5] = At(10, "da :");
    x[24] = LastValid("-5");
    EXPECT_EQ(s.Rows("x"), x);
    EXPECT_EQ(CursorOf(s, "x"), R"("cursor":{"col":15,"row":6,"visible":true})");
    EXPECT_EQ(s.Rows("xagain"), x);

    std::vector<std::string> y = x;
    y[5] = At(10, "da : 1");
    y[6] = At(10, "a : 3");
    y[8] = At(5, "Valori della Y :");
    y[9] = At(10, "da :");
    EXPECT_EQ(s.Rows("y"), y);
    EXPECT_EQ(CursorOf(s, "y"), R"("cursor":{"col":15,"row":10,"visible":true})");
    EXPECT_EQ(s.Rows("yagain"), y);

    std::vector<std::string> confirm = y;
    confirm[9] = At(10, "da : -5");
    confirm[10] = At(10, "a : 7");
    confirm[24] = At(28, "I dati sono esatti? (S/N)");
    EXPECT_EQ(s.Rows("confirm"), confirm);

    std::vector<std::string> redraw = x;
    // The accepted lower X of 1 is now the value offered, although the region was turned down with
    // n.
    redraw[24] = LastValid("1");
    EXPECT_EQ(s.Rows("redraw"), redraw);
    EXPECT_EQ(s.ExitCode, SCRIPT_USED_UP);
}

} // namespace
