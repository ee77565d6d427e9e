#include "AnalysisTestSupport.h"
#include "analysis/Classification.h"
#include "conic/Invariants.h"
#include "support/TestPc.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The analysis of one conic, closed with a key that is not M.
std::vector<std::string> AnalysisScreen(const ConicMatrix& conic) {
    // The single "x" is the key the report waits for. Without it AnalyseConic would run out of
    // script and throw instead of returning. A new PC for each conic keeps results and screen text
    // of one case out of the next.
    TestPc pc("x");
    pc.P.Matrix = conic;
    AnalyseConic(pc.P);
    return ScreenRows(pc);
}

// Screen holds the complete expected rows; Equation only names the case when a comparison fails.
struct ReportCase {
    const char* Equation;
    ConicMatrix Matrix;
    std::vector<std::string> Screen;
};

// The empty-set report has the same first three lines in the parabolic and elliptic families. Only
// the text on row 9 differs, so each case adds its own.
constexpr Placed EMPTY_SET_LINES[] = {
    {3, 5, "  Questa equazione rappresenta L'INSIEME VUOTO perché non ha soluzioni"},
    {1, 6, "(nel campo reale)."},
    {1, 8, "Per certe caratteristiche dell'equazione, si dice talvolta che essa rappresenta"},
};

TEST(Reports, ParabolicFamily) {
    // For x^2 + 4xy + 4y^2 + 2x the axis is x + 2y + 0.2 = 0, that is y = -0.5x - 0.1. On it the
    // equation becomes 0.04 + 2x = 0, so the vertex is x = -0.02, y = 0.01 - 0.1 = -0.09. The last
    // three cases have no second-degree terms and end as a line, an empty set or the whole plane.
    const ReportCase cases[] = {
        {"x^2 - y", Conic(1, 0, 0, 0, -1, 0),
         ScreenOf({{36, 1, "PARABOLA"},
                   {1, 4, "Asse di equazione:"},
                   {1, 5, "x = 0"},
                   {1, 8, "Coordinate del vertice:"},
                   {4, 9, "x = 0"},
                   {4, 10, "y = 0"},
                   CLOSING_PROMPT})},
        {"y^2 - 2y - x", Conic(0, 0, 1, -1, -2, 0),
         ScreenOf({{36, 1, "PARABOLA"},
                   {1, 4, "Asse di equazione:"},
                   {1, 5, "y = 1"},
                   {1, 8, "Coordinate del vertice:"},
                   {4, 9, "x = -1"},
                   {4, 10, "y = 1"},
                   CLOSING_PROMPT})},
        {"x^2 + 4xy + 4y^2 + 2x", Conic(1, 4, 4, 2, 0, 0),
         ScreenOf({{36, 1, "PARABOLA"},
                   {1, 4, "Asse di equazione:"},
                   {1, 5, "y = -0.5*x-0.1"},
                   {1, 8, "Coordinate del vertice:"},
                   {4, 9, "x = -0.02"},
                   {4, 10, "y = -0.09"},
                   CLOSING_PROMPT})},
        // DetA33 is 0 only through EPS_ZERO and the vertex does not exist.
        {"x^2 + 2e-6 xy + 200", Conic(1, 2e-6, 0, 0, 0, 200),
         ScreenOf({{36, 1, "PARABOLA"},
                   {1, 4, "Asse di equazione:"},
                   {1, 5, "x = 0"},
                   {1, 8, "Coordinate del vertice:"},
                   {4, 9, "x = 0"},
                   {4, 10, "y = indefinito"},
                   CLOSING_PROMPT})},
        // a12 = 0 with a11 a22 below the tolerance: the smaller entry counts as 0.
        {"1e-11 x^2 + y^2 - x", Conic(1e-11, 0, 1, -1, 0, 0),
         ScreenOf({{36, 1, "PARABOLA"},
                   {1, 4, "Asse di equazione:"},
                   {1, 5, "y = 0"},
                   {1, 8, "Coordinate del vertice:"},
                   {4, 9, "x = 0"},
                   {4, 10, "y = 0"},
                   CLOSING_PROMPT})},
        {"x^2 + 1e-11 y^2 - 1", Conic(1, 0, 1e-11, 0, 0, -1),
         ScreenOf({{31, 1, "PARABOLA DEGENERE"},
                   {1, 5, "Questa conica si \"spezza\" nelle due rette parallele"},
                   {30, 6, "x = 1"},
                   {30, 7, "x = -1"},
                   CLOSING_PROMPT})},
        {"x^2 - 1", Conic(1, 0, 0, 0, 0, -1),
         ScreenOf({{31, 1, "PARABOLA DEGENERE"},
                   {1, 5, "Questa conica si \"spezza\" nelle due rette parallele"},
                   {30, 6, "x = 1"},
                   {30, 7, "x = -1"},
                   CLOSING_PROMPT})},
        {"x^2 + 2xy + y^2 - 1", Conic(1, 2, 1, 0, 0, -1),
         ScreenOf({{31, 1, "PARABOLA DEGENERE"},
                   {1, 5, "Questa conica si \"spezza\" nelle due rette parallele"},
                   {30, 6, "y = -x+1"},
                   {30, 7, "y = -x-1"},
                   CLOSING_PROMPT})},
        {"x^2", Conic(1, 0, 0, 0, 0, 0),
         ScreenOf({{31, 1, "PARABOLA DEGENERE"},
                   {1, 5, "Questa conica consiste nella retta"},
                   {30, 6, "x = 0"},
                   {1, 7, "(\"contata due volte\")"},
                   CLOSING_PROMPT})},
        {"y^2", Conic(0, 0, 1, 0, 0, 0),
         ScreenOf({{31, 1, "PARABOLA DEGENERE"},
                   {1, 5, "Questa conica consiste nella retta"},
                   {30, 6, "y = 0"},
                   {1, 7, "\"contata due volte\""},
                   CLOSING_PROMPT})},
        {"y^2 + 1", Conic(0, 0, 1, 0, 0, 1),
         ScreenOf({EMPTY_SET_LINES[0],
                   EMPTY_SET_LINES[1],
                   EMPTY_SET_LINES[2],
                   {20, 9, "una \"coppia di rette immaginarie parallele\"."},
                   CLOSING_PROMPT})},
        {"2x + 4y - 2", Conic(0, 0, 0, 2, 4, -2),
         ScreenOf({{1, 5, "Questa equazione è di primo grado: rappresenta la retta"},
                   {30, 6, "y = -0.5*x+0.5"},
                   CLOSING_PROMPT})},
        {"5", Conic(0, 0, 0, 0, 0, 5),
         ScreenOf({{1, 5, "Questa equazione non contiene né x né y e non ha soluzioni:"},
                   {1, 6, "rappresenta L'INSIEME VUOTO."},
                   CLOSING_PROMPT})},
        {"0", Conic(0, 0, 0, 0, 0, 0),
         ScreenOf({{1, 5, "Questa equazione è soddisfatta da tutti i punti del piano."},
                   CLOSING_PROMPT})},
    };
    for (const ReportCase& c : cases) {
        EXPECT_EQ(AnalysisScreen(c.Matrix), c.Screen) << c.Equation;
    }
}

TEST(Reports, EllipticFamily) {
    // The fourth conic is the third one moved to (1, 1). Its centre solves 2x + y = 3 and x + 2y =
    // 3, and its axes keep the slopes -1 and 1 but now pass through that point: y = -x + 2 and y =
    // x. With the same quadratic terms, x^2 + y^2 gives a circle, a point or an empty set as the
    // constant goes from -4 to 0 to 1.
    const ReportCase cases[] = {
        {"x^2 + y^2 - 4", Conic(1, 0, 1, 0, 0, -4),
         ScreenOf({{33, 1, "CIRCONFERENZA"},
                   {1, 4, "Coordinate del centro:"},
                   {5, 5, "x = 0"},
                   {5, 6, "y = 0"},
                   {1, 8, "Raggio = 2"},
                   CLOSING_PROMPT})},
        {"x^2 + 4y^2 - 4", Conic(1, 0, 4, 0, 0, -4),
         ScreenOf({{36, 1, "ELLISSE"},
                   {1, 4, "Coordinate del centro:"},
                   {5, 5, "x = 0"},
                   {5, 6, "y = 0"},
                   {1, 9, "Equazioni degli assi:"},
                   {5, 10, "x = 0"},
                   {5, 11, "y = 0"},
                   CLOSING_PROMPT})},
        {"2x^2 + 2xy + 2y^2 - 3", Conic(2, 2, 2, 0, 0, -3),
         ScreenOf({{36, 1, "ELLISSE"},
                   {1, 4, "Coordinate del centro:"},
                   {5, 5, "x = 0"},
                   {5, 6, "y = 0"},
                   {1, 9, "Equazioni degli assi:"},
                   {5, 10, "y = -x"},
                   {5, 11, "y = x"},
                   CLOSING_PROMPT})},
        {"2x^2 + 2xy + 2y^2 - 6x - 6y + 3", Conic(2, 2, 2, -6, -6, 3),
         ScreenOf({{36, 1, "ELLISSE"},
                   {1, 4, "Coordinate del centro:"},
                   {5, 5, "x = 1"},
                   {5, 6, "y = 1"},
                   {1, 9, "Equazioni degli assi:"},
                   {5, 10, "y = -x+2"},
                   {5, 11, "y = x"},
                   CLOSING_PROMPT})},
        {"x^2 + y^2", Conic(1, 0, 1, 0, 0, 0),
         ScreenOf({{32, 1, "ELLISSE DEGENERE"},
                   {1, 4, "Questa equazione rappresenta il solo punto di coordinate:"},
                   {5, 6, "x = 0"},
                   {5, 7, "y = 0"},
                   CLOSING_PROMPT})},
        {"x^2 + y^2 + 1", Conic(1, 0, 1, 0, 0, 1),
         ScreenOf({EMPTY_SET_LINES[0],
                   EMPTY_SET_LINES[1],
                   EMPTY_SET_LINES[2],
                   {22, 9, "una \"ellisse totalmente immaginaria\"."},
                   CLOSING_PROMPT})},
    };
    for (const ReportCase& c : cases) {
        EXPECT_EQ(AnalysisScreen(c.Matrix), c.Screen) << c.Equation;
    }
}

TEST(Reports, HyperbolicFamily) {
    // For 2xy + y^2 - 1 the asymptotes come from y(2x + y) = 0, and the axis slopes are the roots
    // of m^2 - m - 1 = 0, about -0.618 and 1.618. The last case is no hyperbola: its DetA33 would
    // be 1e200 * 1e200 = 1e400, above the largest double, so the overflow message takes the place
    // of the report. That message waits for a key too.
    const ReportCase cases[] = {
        {"x^2 - y^2", Conic(1, 0, -1, 0, 0, 0),
         ScreenOf({{41, 1, "IPERBOLE DEGENERE"},
                   {1, 5, "Questa conica si spezza nelle rette di equazioni:"},
                   {5, 6, "y = x"},
                   {5, 7, "y = -x"},
                   CLOSING_PROMPT})},
        {"x^2 - y^2 - 1", Conic(1, 0, -1, 0, 0, -1),
         ScreenOf({{36, 1, "IPERBOLE"},
                   {1, 4, "Coordinate del centro:"},
                   {5, 5, "x = 0"},
                   {5, 6, "y = 0"},
                   {1, 9, "Equazioni degli assi:"},
                   {5, 10, "x = 0"},
                   {5, 11, "y = 0"},
                   {1, 15, "Equazioni degli asintoti:"},
                   {5, 17, "y = x"},
                   {5, 18, "y = -x"},
                   CLOSING_PROMPT})},
        {"2xy - 2", Conic(0, 2, 0, 0, 0, -2),
         ScreenOf({{36, 1, "IPERBOLE"},
                   {1, 4, "Coordinate del centro:"},
                   {5, 5, "x = 0"},
                   {5, 6, "y = 0"},
                   {1, 9, "Equazioni degli assi:"},
                   {5, 10, "y = -x"},
                   {5, 11, "y = x"},
                   {1, 15, "Equazioni degli asintoti:"},
                   {5, 17, "y = 0"},
                   {5, 18, "x = 0"},
                   CLOSING_PROMPT})},
        {"2xy + y^2 - 1", Conic(0, 2, 1, 0, 0, -1),
         ScreenOf({{36, 1, "IPERBOLE"},
                   {1, 4, "Coordinate del centro:"},
                   {5, 5, "x = 0"},
                   {5, 6, "y = 0"},
                   {1, 9, "Equazioni degli assi:"},
                   {5, 10, "y = -0.6180339887*x"},
                   {5, 11, "y = 1.6180339887*x"},
                   {1, 15, "Equazioni degli asintoti:"},
                   {5, 17, "y = -2*x"},
                   {5, 18, "y = 0"},
                   CLOSING_PROMPT})},
        {"1e200 (x^2 + y^2) - 1", Conic(1e200, 0, 1e200, 0, 0, -1),
         ScreenOf({{36, 10, "OVERFLOW !"},
                   {23, 12, "Per favore, riprova con altri dati!"},
                   CLOSING_PROMPT})},
    };
    for (const ReportCase& c : cases) {
        EXPECT_EQ(AnalysisScreen(c.Matrix), c.Screen) << c.Equation;
    }
}

// Which results an outcome holds; the others are empty, whatever the previous conic held.
struct Written {
    // The first four say whether the stored values change. The last two are the values the flags
    // must end with, since the flags are set for every outcome.
    bool Centre, Axes, Asymptotes, Radius, HasAxes, HasAsymptotes;
};

// Equation here names the outcome rather than a formula.
struct OutcomeCase {
    const char* Equation;
    ConicMatrix Matrix;
    Written Writes;
};

TEST(AnalyseConic, EachOutcomeHoldsOnlyWhatItsKindHasAndNothingOfThePreviousConic) {
    const OutcomeCase cases[] = {
        {"empty set, elliptic", Conic(1, 0, 1, 0, 0, 1), {true, false, false, false, false, false}},
        {"empty set, parabolic",
         Conic(0, 0, 1, 0, 0, 1),
         {false, false, false, false, false, false}},
        {"point", Conic(1, 0, 1, 0, 0, 0), {true, false, false, false, false, false}},
        {"circle", Conic(1, 0, 1, 0, 0, -4), {true, false, false, true, false, false}},
        {"ellipse", Conic(1, 0, 4, 0, 0, -4), {true, true, false, false, true, false}},
        {"parabola", Conic(1, 0, 0, 0, -1, 0), {false, true, false, false, true, false}},
        {"double line", Conic(1, 0, 0, 0, 0, 0), {false, true, false, false, false, false}},
        {"parallel lines", Conic(1, 0, 0, 0, 0, -1), {false, true, false, false, false, false}},
        {"intersecting lines", Conic(1, 0, -1, 0, 0, 0), {true, false, true, false, false, false}},
        {"hyperbola", Conic(1, 0, -1, 0, 0, -1), {true, true, true, false, true, true}},
        {"first-degree line", Conic(0, 0, 0, 2, 4, -2), {false, true, false, false, false, false}},
        {"no solution", Conic(0, 0, 0, 0, 0, 5), {false, false, false, false, false, false}},
        {"DetA33 zeroed",
         Conic(1, 2, 1.00000000005, 0, 0, -1),
         {false, true, false, false, false, false}},
        {"overflow", Conic(1e200, 0, 1e200, 0, 0, -1), {false, false, false, false, false, false}},
    };
    const LineCoeffs previousLine{7, 8, 9};
    for (const OutcomeCase& c : cases) {
        TestPc pc("x");
        AnalysisResults& r = pc.P.Analysis;
        r.CentreX = r.CentreY = 99;
        r.AxisLine1 = r.AxisLine2 = r.AsymptoteLine1 = r.AsymptoteLine2 = previousLine;
        r.CircleRadius = 99;
        r.HasAxes = !c.Writes.HasAxes;
        r.HasAsymptotes = !c.Writes.HasAsymptotes;
        pc.P.Matrix = c.Matrix;
        AnalyseConic(pc.P);
        const Invariants invariants = ComputeInvariants(c.Matrix);
        EXPECT_EQ(r.DetA33, invariants.DetA33) << c.Equation;
        EXPECT_EQ(r.MatrixDet, invariants.MatrixDet) << c.Equation;
        auto held = [](LineCoeffs line) { return line.a != 0 || line.b != 0 || line.c != 0; };
        auto stale = [&](LineCoeffs line) { return line.a == previousLine.a; };
        EXPECT_EQ(r.HasCentre, c.Writes.Centre) << c.Equation;
        if (!c.Writes.Centre) {
            EXPECT_TRUE(r.CentreX == 0 && r.CentreY == 0) << c.Equation;
        }
        EXPECT_EQ(held(r.AxisLine1) && held(r.AxisLine2), c.Writes.Axes) << c.Equation;
        EXPECT_EQ(held(r.AsymptoteLine1) && held(r.AsymptoteLine2), c.Writes.Asymptotes)
            << c.Equation;
        EXPECT_FALSE(stale(r.AxisLine1) || stale(r.AxisLine2) || stale(r.AsymptoteLine1) ||
                     stale(r.AsymptoteLine2))
            << c.Equation;
        EXPECT_EQ(r.CircleRadius != 0, c.Writes.Radius) << c.Equation;
        EXPECT_EQ(r.HasAxes, c.Writes.HasAxes) << c.Equation;
        EXPECT_EQ(r.HasAsymptotes, c.Writes.HasAsymptotes) << c.Equation;
    }
}

TEST(AnalyseConic, StoresTheLinesTheDrawingNeeds) {
    // One key for each of the three analyses below, which share a PC and overwrite the same
    // results.
    TestPc pc("xxx");
    pc.P.Matrix = Conic(1, 0, 0, 0, 0, -1);
    AnalyseConic(pc.P);
    // The order is that of the report: x = 1 is stored with c = -1, then x = -1 with c = 1.
    EXPECT_EQ(pc.P.Analysis.AxisLine1.c, -1);
    EXPECT_EQ(pc.P.Analysis.AxisLine2.c, 1);

    // The default matrix is x^2 + 2xy + 3x + 4y. Its centre solves x + y + 1.5 = 0 and x + 2 = 0,
    // giving (-2, 0.5). The quadratic part x(x + 2y) gives the asymptote directions, and through
    // the centre these become -0.5x - y - 0.5 = 0 and x + 2 = 0.
    pc.P.Matrix = ConicMatrix{};
    AnalyseConic(pc.P);
    const AnalysisResults& r = pc.P.Analysis;
    EXPECT_EQ(r.CentreX, -2);
    EXPECT_EQ(r.CentreY, 0.5);
    EXPECT_EQ(r.AsymptoteLine1.a, -0.5);
    EXPECT_EQ(r.AsymptoteLine1.b, -1);
    EXPECT_EQ(r.AsymptoteLine1.c, -0.5);
    EXPECT_EQ(r.AsymptoteLine2.a, 1);
    EXPECT_EQ(r.AsymptoteLine2.b, 0);
    EXPECT_EQ(r.AsymptoteLine2.c, 2);

    // A line through the origin has c = 0, never -0.
    pc.P.Matrix = Conic(1, 0, -1, 0, 0, 0);
    AnalyseConic(pc.P);
    // -0 compares equal to 0, so EXPECT_EQ could not tell them apart; only the sign bit can. The
    // reference r still names the live results, so it now sees the third conic.
    EXPECT_FALSE(std::signbit(r.AsymptoteLine1.c));
    EXPECT_FALSE(std::signbit(r.AsymptoteLine2.c));
}

TEST(ShowConicMatrix, OpensOnEitherCaseOfM) {
    // The default matrix again: the mixed and linear coefficients 2, 3 and 4 appear halved as 1,
    // 1.5 and 2, on both sides of the diagonal. DetA33 is 1*0 - 1*1 = -1, and the full determinant
    // is -4 + 3 + 3 = 2. The "3,3" on row 17 is the subscript of the A above it.
    const auto matrixScreen = ScreenOf({{30, 1, "MATRICE DELLA CONICA"},
                                        {22, 6, "1"},
                                        {37, 6, "1"},
                                        {52, 6, "1.5"},
                                        {22, 9, "1"},
                                        {37, 9, "0"},
                                        {52, 9, "2"},
                                        {22, 12, "1.5"},
                                        {37, 12, "2"},
                                        {52, 12, "0"},
                                        {7, 16, "determinante = 2"},
                                        {50, 16, "det A    = -1"},
                                        {55, 17, "3,3"},
                                        {26, 23, "PER CONTINUARE, PREMI UN TASTO"}});
    // The first key opens the matrix from the report, the "x" closes it so that AnalyseConic can
    // return.
    for (const char* key : {"Mx", "mx"}) {
        TestPc pc(key);
        AnalyseConic(pc.P);
        EXPECT_EQ(ScreenRows(pc), matrixScreen) << key;
    }
}

TEST(AnalyseConic, AnyOtherKeyLeavesTheReportAndOnlyItsFirstCharacterIsRead) {
    // A function key arrives as two characters, 0 and then the scan code, 0x3B for F1. The 0
    // already counts as a key other than M, so the report stays on screen and the scan code is
    // still waiting for the next read.
    TestPc pc("<F1>");
    AnalyseConic(pc.P);
    EXPECT_EQ(pc.Row(1), std::string(35, ' ') + "IPERBOLE");
    EXPECT_EQ(pc.Pc.Kbd.ReadChar(), 0x3B);
}

} // namespace
