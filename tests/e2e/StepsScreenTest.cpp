#include "support/ScreenLayout.h"
#include "support/Session.h"
#include "textui/TextScreen.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::vector<std::string> FULL = {"--edition=full"};

// Credits, the six coefficients typed in order, confirmed, then on to the options menu.
std::string Conic(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                  std::string_view e, std::string_view f) {
    std::string keys = "x";
    for (std::string_view coefficient : {a, b, c, d, e, f}) {
        keys += std::string(coefficient) + "<Enter>";
    }
    return keys + "sx";
}

std::vector<std::string> StepsPage(std::string_view title,
                                   const std::vector<std::string_view>& lines) {
    std::vector<Placed> texts{{CentreColumn("SVOLGIMENTO"), 1, "SVOLGIMENTO"},
                              {CentreColumn(title), 3, title},
                              {26, 24, "PER CONTINUARE, PREMI UN TASTO"}};
    int row = 5;
    for (std::string_view line : lines) {
        texts.push_back({1, row++, line});
    }
    return ScreenOf(texts);
}

// The example a teacher works by hand: every page, every value exact.
TEST(StepsScreen, TheHandExamplePageByPage) {
    const Session s =
        RunSession(Conic("5", "4", "8", "-32", "-56", "80") +
                       "7<dump:p1>x<dump:p2>x<dump:p3>x<dump:p4>x<dump:p5>x<dump:p6>x<dump:menu>6",
                   FULL);
    EXPECT_EQ(s.ExitCode, 0);
    EXPECT_EQ(
        s.Rows("p1"),
        StepsPage("Equazione e matrice",
                  {"Equazione: 5x² + 4xy + 8y² - 32x - 56y + 80 = 0",
                   "a = 5   b = 4   c = 8   d = -32   e = -56   f = 80", "",
                   "Matrice della conica (b/2, d/2, e/2 fuori dalla diagonale):",
                   "        |    5    2  -16  |", "    A = |    2    8  -28  |",
                   "        |  -16  -28   80  |", "", "        |  5  2  |", "  A33 = |  2  8  |"}));
    EXPECT_EQ(s.Rows("p2"),
              StepsPage("Invarianti e classificazione",
                        {"Invarianti: I1 = a + c = 13   I2 = det A33 = 36   I3 = det A = -1296", "",
                         "I3 diverso da 0: la conica non è degenere",
                         "I2 > 0: ellisse; I1·I3 < 0: ellisse reale", "", "La conica è: ELLISSE"}));
    EXPECT_EQ(s.Rows("p3"),
              StepsPage("Centro", {"Il centro risolve il sistema", "    a·x + (b/2)·y + d/2 = 0",
                                   "    (b/2)·x + c·y + e/2 = 0", "cioè", "    5x + 2y - 16 = 0",
                                   "    2x + 8y - 28 = 0", "", "Centro C = (2 ; 3)"}));
    EXPECT_EQ(s.Rows("p4"),
              StepsPage("Rotazione", {"tan 2Θ = b / (a - c) = -4/3", "Θ ≈ -26.565051177°", "",
                                      "Autovalori: le radici t1, t2 di t² - I1·t + I2 = 0",
                                      "    t² - 13t + 36 = 0", "    t1 = 4   t2 = 9"}));
    EXPECT_EQ(s.Rows("p5"),
              StepsPage("Traslazione ed equazione canonica",
                        {"Termine noto dopo la traslazione: F' = I3 / I2 = -36", "",
                         "Equazione canonica: t1·X² + t2·Y² + F' = 0", "    4X² + 9Y² - 36 = 0", "",
                         "Forma ridotta: X²/9 + Y²/4 = 1"}));
    EXPECT_EQ(
        s.Rows("p6"),
        StepsPage("Elementi notevoli",
                  {"Centro:                           (2 ; 3)",
                   "Semiasse maggiore a =             3", "Semiasse minore b =               2",
                   "Semidistanza focale c =           √5 ≈ 2.2360679775",
                   "Eccentricità e = c / a =          √5/3 ≈ 0.7453559925",
                   "Fuoco F1:                         (4 ; 2)",
                   "Fuoco F2:                         (0 ; 4)",
                   "Vertice A1 (asse maggiore):       (2 + 6√5/5 ; 3 - 3√5/5)",
                   "                                  ≈ (4.683281573 ; 1.6583592135)",
                   "Vertice A2 (asse maggiore):       (2 - 6√5/5 ; 3 + 3√5/5)",
                   "                                  ≈ (-0.683281573 ; 4.3416407865)",
                   "Vertice B1 (asse minore):         (2 + 2√5/5 ; 3 + 4√5/5)",
                   "                                  ≈ (2.894427191 ; 4.788854382)",
                   "Vertice B2 (asse minore):         (2 - 2√5/5 ; 3 - 4√5/5)",
                   "                                  ≈ (1.105572809 ; 1.211145618)",
                   "Direttrice di F1:                 y = 2x - 10",
                   "Direttrice di F2:                 y = 2x + 8",
                   "Equazione ridotta:                X²/9 + Y²/4 = 1",
                   "Angolo dell'asse maggiore con x:  -26.565051177°"}));
    EXPECT_EQ(s.Rows("menu")[2], std::string(36, ' ') + "OPZIONI");
}

// One page of the working of other kinds: its place in the working, its whole screen.
TEST(StepsScreen, PagesOfOtherKinds) {
    const struct {
        const char* Name;
        std::string Keys;
        int KeysToThePage;
        std::vector<std::string> Screen;
    } cases[] = {
        {"a rotated parabola: its canonical equation", Conic("1", "2", "1", "-3", "5", "1"), 4,
         StepsPage("Equazione canonica",
                   {"Equazione canonica: I1·Y² = ±2·√(-I3/I1)·X", "    2Y² = 4√2·X", "",
                    "Vertice V = (-5/32 ; -11/32)", "Forma ridotta: Y² = 2√2·X"})},
        {"two lines with irrational slopes", Conic("1", "0", "-2", "0", "4", "-2"), 1,
         StepsPage("Invarianti e classificazione",
                   {"Invarianti: I1 = a + c = -1   I2 = det A33 = -2   I3 = det A = 0", "",
                    "I3 = 0: la conica è degenere", "I2 < 0: due rette incidenti",
                    "    y = √2/2·x + 1", "    y = -√2/2·x + 1", "",
                    "La conica è: IPERBOLE DEGENERE (due rette incidenti)"})},
        {"a scaled circle: its canonical equation",
         Conic("0,0001", "0", "0,0001", "0", "0", "-0,0001"), 4,
         StepsPage("Traslazione ed equazione canonica",
                   {"Termine noto dopo la traslazione: F' = I3 / I2 = -1/10000", "",
                    "Equazione canonica: t1·X² + t2·Y² + F' = 0",
                    "    1/10000·X² + 1/10000·Y² - 1/10000 = 0", "",
                    "Forma ridotta: X² + Y² = 1"})},
    };
    for (const auto& c : cases) {
        const Session s =
            RunSession(c.Keys + "7" + std::string(static_cast<std::size_t>(c.KeysToThePage), 'x') +
                           "<dump:page><Esc>6",
                       FULL);
        EXPECT_EQ(s.ExitCode, 0) << c.Name;
        EXPECT_EQ(s.Rows("page"), c.Screen) << c.Name;
    }
}

TEST(StepsScreen, EscGoesBackToTheMenuFromAnyPage) {
    const Session s = RunSession(
        Conic("1", "0", "0", "-2", "-1", "3") + "7x<dump:second><Esc><dump:menu>6", FULL);
    EXPECT_EQ(s.ExitCode, 0);
    EXPECT_EQ(s.Rows("second"),
              StepsPage("Invarianti e classificazione",
                        {"Invarianti: I1 = a + c = 1   I2 = det A33 = 0   I3 = det A = -1/4", "",
                         "I3 diverso da 0: la conica non è degenere", "I2 = 0: parabola", "",
                         "La conica è: PARABOLA"}));
    EXPECT_EQ(s.Rows("menu")[2], std::string(36, ' ') + "OPZIONI");
}

// The entry is the full edition's: the demo's menu has no 7 and ignores the key.
TEST(StepsScreen, OnlyTheFullEditionsMenuHasTheEntry) {
    const std::string entry = "    7   vedere lo svolgimento (dall'equazione alla forma canonica)";
    const Session full = RunSession(Conic("", "", "", "", "", "") + "<dump:menu>6", FULL);
    EXPECT_EQ(full.Rows("menu")[20], entry);
    const Session demo = RunSession("x<Enter><Enter>sx<dump:menu>7<dump:after>6");
    EXPECT_EQ(demo.ExitCode, 0);
    EXPECT_EQ(demo.Rows("menu")[20], "");
    EXPECT_EQ(demo.Rows("after"), demo.Rows("menu"));
}

} // namespace
