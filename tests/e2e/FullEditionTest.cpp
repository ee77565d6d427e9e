#include "support/ScreenLayout.h"
#include "support/Session.h"
#include "textui/TextScreen.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

const std::vector<std::string> FULL = {"--edition=full"};

TEST(FullEdition, CreditsNameTheEdition) {
    const Session full = RunSession("<dump:credits>", FULL);
    // Index 10 is row 11 of the screen, as the rows of a dump count from 0.
    EXPECT_EQ(full.Rows("credits")[10],
              "║                     vers. \"completa\" (1996) by Quillfen                      ║");
    const Session demo = RunSession("<dump:credits>", {"--edition=demo"});
    EXPECT_EQ(demo.Rows("credits")[10],
              "║                       vers. \"demo\" (1996) by Quillfen                        ║");
}

// The same keys in both editions: a comma is a decimal point in the coefficients, the region
// dialogs and ASPECT of the full edition, and an invalid text in the demo's.
TEST(FullEdition, EveryNumberFieldReadsADecimalComma) {
    // Menu digits run straight into the numbers typed after them. "20,5" is choice 2 and then 0,5
    // in the first field of the region dialog; "431,5" is choice 4, then 3 for ASPECT, then 1,5.
    // The "n" refuses the region, so the first field is asked again and must offer the 0.5 just
    // read. The second "43" opens ASPECT once more to show the stored value.
    const std::string keys = "x2,5<Enter><dump:x2>"
                             "<Enter><Enter><Enter><Enter>-0,25e2<Enter>s "
                             "1<dump:review>x"
                             "20,5<Enter><Enter><Enter>n<dump:centre><Enter><Enter><Enter>s<Esc>"
                             "431,5<Enter>43<dump:aspect><Enter>6";
    const Session full = RunSession(keys, FULL);
    EXPECT_EQ(full.ExitCode, 0);
    EXPECT_EQ(full.Rows("review")[4], "    Coefficiente di x  : 2.5");
    // -0,25e2 is -25: the comma works together with an exponent.
    EXPECT_EQ(full.Rows("review")[19], "    Termine noto : -25");
    EXPECT_EQ(full.Rows("centre")[24], std::string(23, ' ') + "Ultimo valore valido inserito: 0.5");
    EXPECT_EQ(full.Rows("aspect")[19], "Valore attuale di \"ASPECT\" : 1.5");

    // Only the first dump counts here. The demo has two fields where the full edition has six, so
    // the later keys no longer meet the questions they were written for.
    const Session demo = RunSession(keys);
    // The demo's first field is y^2: the comma text is erased and the field asked again.
    EXPECT_EQ(demo.Rows("x2")[10], "    Coefficiente di y  :");
    EXPECT_EQ(demo.Rows("x2")[24], std::string(24, ' ') + "Ultimo valore valido inserito: 0");
}

// These 79 characters start in column 1, so the row is compared without leading blanks.
constexpr std::string_view CLOSING_PROMPT =
    "Premi \"M\" per la matrice, \"E\" per gli elementi notevoli, un altro tasto: avanti";

// Credits, then the six coefficients typed in order, confirmed.
std::string Conic(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                  std::string_view e, std::string_view f) {
    // An empty text becomes Enter alone, which keeps the value of the start-up equation; six of
    // them give x^2 + 2xy + 3x + 4y = 0.
    std::string keys = "x";
    for (std::string_view coefficient : {a, b, c, d, e, f}) {
        keys += std::string(coefficient) + "<Enter>";
    }
    // No key follows the "s", so the session is left at the closing prompt and the caller chooses
    // what to press there.
    return keys + "s";
}

// The elements screen: its title, the kind centred on row 3, label and value from row 5.
std::vector<std::string>
ElementsScreen(std::string_view kind,
               const std::vector<std::pair<std::string_view, std::string_view>>& lines) {
    std::vector<Placed> texts{{32, 1, "ELEMENTI NOTEVOLI"},
                              {CentreColumn(kind), 3, kind},
                              {26, 24, "PER CONTINUARE, PREMI UN TASTO"}};
    // The longest list, the ellipse's, has 15 lines and ends on row 19, clear of the prompt on row
    // 24. A label with a value must stay within 34 columns, since the value starts at 35.
    // Sentences that run further have an empty value, which writes nothing over them.
    int row = 5;
    for (const auto& [label, value] : lines) {
        texts.push_back({1, row, label});
        texts.push_back({35, row, value});
        ++row;
    }
    return ScreenOf(texts);
}

struct ElementsCase {
    const char* Name;
    std::string Keys;
    std::vector<std::string> Screen;
};

TEST(FullEdition, ElementsScreenOfEachFamily) {
    const ElementsCase cases[] = {
        {"ellipse x^2 + 4y^2 - 4 = 0", Conic("1", "0", "4", "0", "0", "-4"),
         ElementsScreen("ELLISSE", {{"Centro:", "(0 ; 0)"},
                                    {"Semiasse maggiore a =", "2"},
                                    {"Semiasse minore b =", "1"},
                                    {"Semidistanza focale c =", "√3 ≈ 1.7320508076"},
                                    {"Eccentricità e = c / a =", "√3/2 ≈ 0.86602540378"},
                                    {"Fuoco F1:", "(√3 ; 0) ≈ (1.7320508076 ; 0)"},
                                    {"Fuoco F2:", "(-√3 ; 0) ≈ (-1.7320508076 ; 0)"},
                                    {"Vertice A1 (asse maggiore):", "(2 ; 0)"},
                                    {"Vertice A2 (asse maggiore):", "(-2 ; 0)"},
                                    {"Vertice B1 (asse minore):", "(0 ; 1)"},
                                    {"Vertice B2 (asse minore):", "(0 ; -1)"},
                                    {"Direttrice di F1:", "x = 4√3/3 ≈ x = 2.3094010768"},
                                    {"Direttrice di F2:", "x = -4√3/3 ≈ x = -2.3094010768"},
                                    {"Equazione ridotta:", "X²/4 + Y² = 1"},
                                    {"Angolo dell'asse maggiore con x:", "0°"}})},
        {"circle x^2 + y^2 - 4 = 0", Conic("1", "0", "1", "0", "0", "-4"),
         ElementsScreen("CIRCONFERENZA", {{"Centro:", "(0 ; 0)"},
                                          {"Raggio r =", "2"},
                                          {"Eccentricità e =", "0"},
                                          {"Fuoco (il centro):", "(0 ; 0)"},
                                          {"Equazione ridotta:", "X² + Y² = 4"}})},
        {"start-up hyperbola x^2 + 2xy + 3x + 4y = 0", Conic("", "", "", "", "", ""),
         ElementsScreen("IPERBOLE",
                        {{"Centro:", "(-2 ; 1/2) ≈ (-2 ; 0.5)"},
                         {"Semiasse trasverso a =", "1.1117859405"},
                         {"Semiasse non trasverso b =", "1.7989074399"},
                         {"Semidistanza focale c =", "2.1147425269"},
                         {"Eccentricità e = c / a =", "1.9021130326"},
                         {"Fuoco F1:", "(-0.20109256 ; 1.6117859405)"},
                         {"Fuoco F2:", "(-3.7989074399 ; -0.6117859405)"},
                         {"Vertice V1:", "(-1.054258391 ; 1.0845004589)"},
                         {"Vertice V2:", "(-2.945741609 ; -0.0845004589)"},
                         {"Direttrice di F1:", "y = -1.6180339887*x-1.624282037"},
                         {"Direttrice di F2:", "y = -1.6180339887*x-3.847853918"},
                         {"Equazione ridotta:", "X²/1.2360679775 - Y²/3.2360679775 = 1"},
                         {"Angolo dell'asse trasverso con x:", "31.717474411°"}})},
        {"equilateral hyperbola x^2 - y^2 - 1 = 0", Conic("1", "0", "-1", "0", "0", "-1"),
         ElementsScreen("IPERBOLE", {{"Centro:", "(0 ; 0)"},
                                     {"Semiasse trasverso a =", "1"},
                                     {"Semiasse non trasverso b =", "1"},
                                     {"Semidistanza focale c =", "√2 ≈ 1.4142135624"},
                                     {"Eccentricità e = c / a =", "√2 ≈ 1.4142135624"},
                                     {"Fuoco F1:", "(√2 ; 0) ≈ (1.4142135624 ; 0)"},
                                     {"Fuoco F2:", "(-√2 ; 0) ≈ (-1.4142135624 ; 0)"},
                                     {"Vertice V1:", "(1 ; 0)"},
                                     {"Vertice V2:", "(-1 ; 0)"},
                                     {"Direttrice di F1:", "x = √2/2 ≈ x = 0.70710678119"},
                                     {"Direttrice di F2:", "x = -√2/2 ≈ x = -0.7071067812"},
                                     {"Equazione ridotta:", "X² - Y² = 1"},
                                     {"Angolo dell'asse trasverso con x:", "0°"},
                                     {"Questa è un'iperbole equilatera: a = b.", ""}})},
        {"parabola y^2 - 4x = 0", Conic("0", "0", "1", "-4", "0", "0"),
         ElementsScreen("PARABOLA", {{"Vertice:", "(0 ; 0)"},
                                     {"Fuoco:", "(1 ; 0)"},
                                     {"Direttrice:", "x = -1"},
                                     {"Asse:", "y = 0"},
                                     {"Eccentricità e =", "1"},
                                     {"Parametro p (fuoco-direttrice) =", "2"},
                                     {"Equazione ridotta:", "Y² = 4X"},
                                     {"Angolo dell'asse (verso interno):", "0°"}})},
        {"rotated parabola x^2 + 2xy + y^2 - 3x + 5y + 1 = 0", Conic("1", "2", "1", "-3", "5", "1"),
         ElementsScreen("PARABOLA", {{"Vertice:", "(-5/32 ; -11/32) ≈ (-0.15625 ; -0.34375)"},
                                     {"Fuoco:", "(11/32 ; -27/32) ≈ (0.34375 ; -0.84375)"},
                                     {"Direttrice:", "y = x + 13/16 ≈ y = x+0.8125"},
                                     {"Asse:", "y = -x - 1/2 ≈ y = -x-0.5"},
                                     {"Eccentricità e =", "1"},
                                     {"Parametro p (fuoco-direttrice) =", "√2 ≈ 1.4142135624"},
                                     {"Equazione ridotta:", "Y² = 2√2·X"},
                                     {"Angolo dell'asse (verso interno):", "-45°"}})},
        {"two intersecting lines x^2 - y^2 = 0", Conic("1", "0", "-1", "0", "0", "0"),
         ElementsScreen("IPERBOLE DEGENERE", {{"Questa conica non ha fuochi: è degenere.", ""}})},
        {"double line x^2 = 0", Conic("1", "0", "0", "0", "0", "0"),
         ElementsScreen("PARABOLA DEGENERE", {{"Questa conica non ha fuochi: è degenere.", ""}})},
        {"two parallel lines x^2 - 1 = 0", Conic("1", "0", "0", "0", "0", "-1"),
         ElementsScreen("PARABOLA DEGENERE", {{"Questa conica non ha fuochi: è degenere.", ""}})},
        {"imaginary parallel lines x^2 + 1 = 0", Conic("1", "0", "0", "0", "0", "1"),
         ElementsScreen("INSIEME VUOTO",
                        {{"Questa conica non ha fuochi: è l'insieme vuoto.", ""}})},
        {"no solution 1 = 0", Conic("0", "0", "0", "0", "0", "1"),
         ElementsScreen("INSIEME VUOTO",
                        {{"Questa equazione non ha fuochi: è l'insieme vuoto.", ""}})},
        {"the whole plane 0 = 0", Conic("0", "0", "0", "0", "0", "0"),
         ElementsScreen(
             "TUTTO IL PIANO",
             {{"Questa equazione non ha fuochi: la soddisfano tutti i punti del piano.", ""}})},
        {"a point x^2 + y^2 = 0", Conic("1", "0", "1", "0", "0", "0"),
         ElementsScreen("ELLISSE DEGENERE", {{"Questa conica non ha fuochi: è degenere.", ""}})},
        {"empty set x^2 + y^2 + 1 = 0", Conic("1", "0", "1", "0", "0", "1"),
         ElementsScreen("INSIEME VUOTO",
                        {{"Questa conica non ha fuochi: è l'insieme vuoto.", ""}})},
        {"first degree 2x + 2y + 1 = 0", Conic("0", "0", "0", "2", "2", "1"),
         ElementsScreen("RETTA", {{"Questa equazione non ha fuochi: è di primo grado.", ""}})},
        {"overflow",
         Conic("1" + std::string(47, '0') + "e63", "0", "1" + std::string(47, '0') + "e63", "0",
               "0", "1" + std::string(47, '0') + "e63"),
         ElementsScreen("OVERFLOW !",
                        {{"I fuochi di questa conica non si possono calcolare: OVERFLOW !", ""}})},
    };
    for (const ElementsCase& c : cases) {
        const Session s = RunSession(c.Keys + "<dump:prompt>e<dump:elements>x<dump:menu>6", FULL);
        EXPECT_EQ(s.ExitCode, 0) << c.Name;
        EXPECT_EQ(s.Rows("prompt")[24], CLOSING_PROMPT) << c.Name;
        EXPECT_EQ(s.Rows("elements"), c.Screen) << c.Name;
        EXPECT_EQ(s.Rows("menu")[2], std::string(36, ' ') + "OPZIONI") << c.Name;
    }
}

// Exact values beside the decimals take more rows than a page: the elements go on after a key.
TEST(FullEdition, ElementsOfARotatedEllipseGoOnOnASecondPage) {
    const Session s = RunSession(
        Conic("5", "4", "5", "0", "0", "-9") + "e<dump:first>x<dump:second>x<dump:menu>6", FULL);
    EXPECT_EQ(s.ExitCode, 0);
    EXPECT_EQ(
        s.Rows("first"),
        ElementsScreen("ELLISSE", {{"Centro:", "(0 ; 0)"},
                                   {"Semiasse maggiore a =", "√3 ≈ 1.7320508076"},
                                   {"Semiasse minore b =", "3√7/7 ≈ 1.133893419"},
                                   {"Semidistanza focale c =", "2√21/7 ≈ 1.3093073414"},
                                   {"Eccentricità e = c / a =", "2√7/7 ≈ 0.75592894602"},
                                   {"Fuoco F1:", "(√42/7 ; -√42/7)"},
                                   {"", "≈ (0.92582009977 ; -0.9258200998)"},
                                   {"Fuoco F2:", "(-√42/7 ; √42/7)"},
                                   {"", "≈ (-0.9258200998 ; 0.92582009977)"},
                                   {"Vertice A1 (asse maggiore):", "(√6/2 ; -√6/2)"},
                                   {"", "≈ (1.2247448714 ; -1.2247448714)"},
                                   {"Vertice A2 (asse maggiore):", "(-√6/2 ; √6/2)"},
                                   {"", "≈ (-1.2247448714 ; 1.2247448714)"},
                                   {"Vertice B1 (asse minore):", "(3√14/14 ; 3√14/14)"},
                                   {"", "≈ (0.80178372574 ; 0.80178372574)"},
                                   {"Vertice B2 (asse minore):", "(-3√14/14 ; -3√14/14)"},
                                   {"", "≈ (-0.8017837257 ; -0.8017837257)"},
                                   {"Direttrice di F1:", "y = x - √42/2 ≈ y = x-3.2403703492"},
                                   {"Direttrice di F2:", "y = x + √42/2 ≈ y = x+3.2403703492"}}));
    EXPECT_EQ(s.Rows("second"),
              ElementsScreen("ELLISSE", {{"Equazione ridotta:", "X²/3 + 7Y²/9 = 1"},
                                         {"Angolo dell'asse maggiore con x:", "-45°"}}));
    EXPECT_EQ(s.Rows("menu")[2], std::string(36, ' ') + "OPZIONI");
}

TEST(FullEdition, ClosingPromptKeys) {
    // The blanks put the titles in columns 30, 32 and 37. They are part of the comparison because
    // a dumped row keeps its leading blanks.
    const std::string matrixTitle = std::string(29, ' ') + "MATRICE DELLA CONICA";
    const std::string elementsTitle = std::string(31, ' ') + "ELEMENTI NOTEVOLI";
    const std::string menuTitle = std::string(36, ' ') + "OPZIONI";
    // Key at the prompt, the first row after it, in the full edition and in the demo.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"E", elementsTitle, menuTitle},   {"e", elementsTitle, menuTitle},
        {"M", matrixTitle, matrixTitle},   {"m", matrixTitle, matrixTitle},
        {"<Enter>", menuTitle, menuTitle}, {"<Esc>", menuTitle, menuTitle},
        {"x", menuTitle, menuTitle},
    };
    for (const auto& [key, full, demo] : cases) {
        const Session f = RunSession(Conic("", "", "", "", "", "") + key + "<dump:after>", FULL);
        // The menu has its title on row 3, the matrix and the elements on row 1, so the expected
        // title also picks the row to read.
        EXPECT_EQ(f.Rows("after")[full == menuTitle ? 2 : 0], full) << key;
        // Two Enters are enough for the demo's two fields. There "E" is a key like any other and
        // goes on to the menu, while "M" opens the matrix in both editions.
        const Session d = RunSession("x<Enter><Enter>s" + std::string(key) + "<dump:after>");
        EXPECT_EQ(d.Rows("after")[demo == menuTitle ? 2 : 0], demo) << key;
    }
    // An extended key goes on on its leading 0; its scan code is the menu's next key (F1,
    // ignored there).
    const Session f = RunSession(Conic("", "", "", "", "", "") + "<F1><dump:after>6", FULL);
    // Exit code 0 shows that the 6 still reached the menu after the scan code was ignored.
    EXPECT_EQ(f.ExitCode, 0);
    EXPECT_EQ(f.Rows("after")[2], menuTitle);
}

// A text screen: the same on every adapter, as the drawing's adapter plays no part in it.
TEST(FullEdition, ElementsScreenOnEveryAdapter) {
    const std::string keys = Conic("1", "0", "4", "0", "0", "-4") + "e<dump:elements>x6";
    // This run names no adapter and is the reference for the seven below. Its rows were compared
    // with the expected text in the table of families, so here it is enough that the others equal
    // them.
    const std::vector<std::string> vga = RunSession(keys, FULL).Rows("elements");
    for (const char* adapter : {"cga", "mcga", "ega", "ega64", "egamono", "herc", "pc3270"}) {
        const Session s = RunSession(keys, {"--edition=full", std::string("--adapter=") + adapter});
        EXPECT_EQ(s.ExitCode, 0) << adapter;
        EXPECT_EQ(s.Rows("elements"), vga) << adapter;
    }
}

} // namespace
