/*
 * Plays whole sessions of the demo edition and compares the analysis, matrix and review screens
 * with the expected text, row by row. Each session is one string of keys in which a dump mark
 * names the screen to keep at that moment. ScreenOf builds the expected rows from texts placed by
 * column and row, both counted from 1, while the rows of a dump are indexed from 0.
 */
#include "support/ScreenLayout.h"
#include "support/Session.h"

#include <gtest/gtest.h>

namespace {

constexpr Placed CLOSING_PROMPT{9, 25,
                                "Premi \"M\" per vedere la matrice, un altro tasto per continuare"};

// The edition edits y^2 and the known term only; with x^2 + 2xy + c y^2 + 3x + 4y + f = 0
// DetA33 = c - 1 picks the family and MatrixDet = f (c - 1) - 2.25 c + 2 the kind.
struct DemoCase {
    const char* Kind;
    // Enter alone keeps the start-up value, which is 0 for both.
    const char* Entries; // c, then f
    std::vector<std::string> Screen;
};

TEST(AnalysisReports, EveryKindTheFreeCoefficientsReach) {
    // A negative DetA33 gives the hyperbolas, zero the parabola and a positive one the ellipses.
    // MatrixDet = 0 marks the degenerate kinds: c = 0, f = 2 gives -2 + 2 = 0, and c = 2, f = 2.5
    // gives 2.5 - 4.5 + 2 = 0. With c = 2, f = 3 it is 0.5 and no real point is left. For c = 1 it
    // is -0.25 whatever f is, so no degenerate parabola can be reached here.
    const DemoCase cases[] = {
        {"hyperbola (c = 0, f = 0)", "<Enter><Enter>",
         ScreenOf({{36, 1, "IPERBOLE"},
                   {1, 4, "Coordinate del centro:"},
                   {5, 5, "x = -2"},
                   {5, 6, "y = 0.5"},
                   {1, 9, "Equazioni degli assi:"},
                   {5, 10, "y = -1.6180339887*x-2.7360679775"},
                   {5, 11, "y = 0.61803398875*x+1.7360679775"},
                   {1, 15, "Equazioni degli asintoti:"},
                   {5, 17, "y = -0.5*x-0.5"},
                   {5, 18, "x = -2"},
                   CLOSING_PROMPT})},
        {"two intersecting lines (c = 0, f = 2)", "<Enter>2<Enter>",
         ScreenOf({{41, 1, "IPERBOLE DEGENERE"},
                   {1, 5, "Questa conica si spezza nelle rette di equazioni:"},
                   {5, 6, "y = -0.5*x-0.5"},
                   {5, 7, "x = -2"},
                   CLOSING_PROMPT})},
        {"parabola (c = 1)", "1<Enter><Enter>",
         ScreenOf({{36, 1, "PARABOLA"},
                   {1, 4, "Asse di equazione:"},
                   {1, 5, "y = -x-1.75"},
                   {1, 8, "Coordinate del vertice:"},
                   {4, 9, "x = -3.9375"},
                   {4, 10, "y = 2.1875"},
                   CLOSING_PROMPT})},
        {"ellipse (c = 2, f = 0)", "2<Enter><Enter>",
         ScreenOf({{36, 1, "ELLISSE"},
                   {1, 4, "Coordinate del centro:"},
                   {5, 5, "x = -1"},
                   {5, 6, "y = -0.5"},
                   {1, 9, "Equazioni degli assi:"},
                   {5, 10, "y = -0.6180339887*x-1.1180339887"},
                   {5, 11, "y = 1.6180339887*x+1.1180339887"},
                   CLOSING_PROMPT})},
        {"single point (c = 2, f = 2.5)", "2<Enter>2.5<Enter>",
         ScreenOf({{32, 1, "ELLISSE DEGENERE"},
                   {1, 4, "Questa equazione rappresenta il solo punto di coordinate:"},
                   {5, 6, "x = -1"},
                   {5, 7, "y = -0.5"},
                   CLOSING_PROMPT})},
        {"empty set (c = 2, f = 3)", "2<Enter>3<Enter>",
         ScreenOf({{3, 5, "  Questa equazione rappresenta L'INSIEME VUOTO perché non ha soluzioni"},
                   {1, 6, "(nel campo reale)."},
                   {1, 8,
                    "Per certe caratteristiche dell'equazione, si dice talvolta che essa "
                    "rappresenta"},
                   {22, 9, "una \"ellisse totalmente immaginaria\"."},
                   CLOSING_PROMPT})},
    };
    for (const DemoCase& c : cases) {
        // The first key leaves the credits and "s" confirms the data. After the dump the space
        // goes on to the menu, where 6 ends the program.
        Session session = RunSession("x" + std::string(c.Entries) + "s<dump:analysis> 6");
        EXPECT_EQ(session.ExitCode, 0) << c.Kind;
        EXPECT_EQ(session.Rows("analysis"), c.Screen) << c.Kind;
    }
}

TEST(AnalysisReports, MatrixScreenThenMenuChoicesZeroAndOne) {
    // A wrong pair of values corrected after N, then a single point.
    Session session = RunSession("x5<Enter>9<Enter>n2<Enter>2.5<Enter>s<dump:point>m<dump:matrix>"
                                 " <dump:menu>0<dump:again>x1<dump:review> 6");
    EXPECT_EQ(session.ExitCode, 0);
    // The entries off the diagonal are half the coefficients: 3 for x gives 1.5. The determinant
    // is 0, as for any degenerate conic, and the one below it is 1 * 2 - 1 * 1 = 1.
    EXPECT_EQ(session.Rows("matrix"), ScreenOf({{30, 1, "MATRICE DELLA CONICA"},
                                                {22, 6, "1"},
                                                {37, 6, "1"},
                                                {52, 6, "1.5"},
                                                {22, 9, "1"},
                                                {37, 9, "2"},
                                                {52, 9, "2"},
                                                {22, 12, "1.5"},
                                                {37, 12, "2"},
                                                {52, 12, "2.5"},
                                                {7, 16, "determinante = 0"},
                                                {50, 16, "det A    = 1"},
                                                {55, 17, "3,3"},
                                                {26, 23, "PER CONTINUARE, PREMI UN TASTO"}}));
    EXPECT_EQ(session.Rows("menu")[2], std::string(36, ' ') + "OPZIONI");
    // Choice 0 shows the report of the current conic again, unchanged by the visit to the matrix.
    EXPECT_EQ(session.Rows("again"), session.Rows("point"));
    // The values are 2 and 2.5, not the refused 5 and 9. The single "2" on rows 4 and 10 is the
    // exponent of x^2 and y^2, written one row above its letter.
    EXPECT_EQ(session.Rows("review"), ScreenOf({{27, 2, "COEFFICIENTI DELL'EQUAZIONE"},
                                                {22, 4, "2"},
                                                {5, 5, "Coefficiente di x  : 1"},
                                                {5, 8, "Coefficiente di xy : 2"},
                                                {22, 10, "2"},
                                                {5, 11, "Coefficiente di y  : 2"},
                                                {5, 14, "Coefficiente di x : 3"},
                                                {5, 17, "Coefficiente di y : 4"},
                                                {5, 20, "Termine noto : 2.5"},
                                                {26, 23, "PER CONTINUARE, PREMI UN TASTO"}}));
}

} // namespace
