#include "conic/ConicAnalysis.h"
#include "conic/ElementTexts.h"
#include "conic/LineText.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

ExactTerms Terms(const std::array<const char*, 6>& texts) {
    ExactTerms terms;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        terms[i] = *ParseRational(texts[i]);
    }
    return terms;
}

std::vector<std::string> PointTexts(const std::vector<SurdPoint>& points) {
    std::vector<std::string> texts;
    for (const SurdPoint& p : points) {
        texts.push_back(ExactPointText(p));
    }
    return texts;
}

std::vector<std::string> LineTexts(const std::vector<SurdLine>& lines) {
    std::vector<std::string> texts;
    for (const SurdLine& line : lines) {
        texts.push_back(ExactLineText(line));
    }
    return texts;
}

std::string Text(const std::optional<Surd>& value) {
    return value ? SurdText(*value) : "-";
}

// A point of the exact line, compared with the decimal line at the same x (or y).
void ExpectSameLine(const SurdLine& exact, LineCoeffs decimal, const std::string& name) {
    if (exact.Vertical) {
        ASSERT_NEAR(decimal.b, 0, 1e-12) << name;
        EXPECT_NEAR(ToDouble(exact.Intercept), -decimal.c / decimal.a, 1e-9) << name;
        return;
    }
    EXPECT_NEAR(ToDouble(exact.Slope), -decimal.a / decimal.b, 1e-9) << name;
    EXPECT_NEAR(ToDouble(exact.Intercept), -decimal.c / decimal.b, 1e-9) << name;
}

void ExpectSamePoints(const std::vector<SurdPoint>& exact, const std::vector<PlanePoint>& decimal,
                      const std::string& name) {
    ASSERT_EQ(exact.size(), decimal.size()) << name;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        EXPECT_NEAR(ToDouble(exact[i].X), decimal[i].X, 1e-9) << name << " " << i;
        EXPECT_NEAR(ToDouble(exact[i].Y), decimal[i].Y, 1e-9) << name << " " << i;
    }
}

void ExpectSameValue(const std::optional<Surd>& exact, const std::optional<double>& decimal,
                     const std::string& name) {
    if (exact) {
        ASSERT_TRUE(decimal) << name;
        EXPECT_NEAR(ToDouble(*exact), *decimal, 1e-9 * std::max(1.0, std::fabs(*decimal))) << name;
    }
}

// Every exact element is the decimal one, in the same order: the screens show them side by side.
void ExpectExactMatchesDecimals(const AnalysisResults& e, const std::string& name) {
    ASSERT_TRUE(e.Exact) << name;
    const ExactElements& x = *e.Exact;
    if (x.Centre) {
        ExpectSamePoints({*x.Centre}, {*e.Centre()}, name + " centre");
    }
    ExpectSameValue(x.Radius, e.Radius(), name + " radius");
    ExpectSameValue(x.SemiAxisA, e.SemiAxisA, name + " a");
    ExpectSameValue(x.SemiAxisB, e.SemiAxisB, name + " b");
    ExpectSameValue(x.FocalDistance, e.FocalDistance, name + " c");
    ExpectSameValue(x.Eccentricity, e.Eccentricity, name + " e");
    ExpectSameValue(x.Parameter, e.Parameter, name + " p");
    if (!x.Foci.empty()) {
        ExpectSamePoints(x.Foci, e.Foci, name + " foci");
    }
    if (!x.Vertices.empty()) {
        ExpectSamePoints(x.Vertices, e.Vertices, name + " vertices");
    }
    if (x.Vertex) {
        ExpectSamePoints({*x.Vertex}, {*e.Vertex}, name + " vertex");
    }
    for (std::size_t i = 0; i < x.Directrices.size(); ++i) {
        ExpectSameLine(x.Directrices[i], e.Directrices.at(i), name + " directrix");
    }
    if (x.Axis) {
        ExpectSameLine(*x.Axis, e.Axes.at(0), name + " axis");
    }
    for (std::size_t i = 0; i < x.Lines.size(); ++i) {
        ExpectSameLine(x.Lines[i], e.Lines.at(i), name + " line");
    }
    if (x.Reduced) {
        ASSERT_TRUE(e.Reduced) << name;
        ExpectSameValue(x.Reduced->First, e.Reduced->First, name + " reduced first");
        ExpectSameValue(x.Reduced->Second, e.Reduced->Second, name + " reduced second");
    }
}

struct HandCase {
    const char* Name;
    std::array<const char*, 6> Terms;
    ConicKind Kind;
    const char* Invariants; // "I1 I2 I3"
    const char* Centre;
    const char* SemiAxes; // "a b c e", "r", or "p" for a parabola
    std::vector<std::string> Foci;
    std::vector<std::string> Vertices;
    std::vector<std::string> Lines; // directrices, or a degenerate conic's lines
    const char* Reduced;
};

std::string SemiAxesText(const ExactElements& x, ConicKind kind) {
    if (kind == ConicKind::Circle) {
        return Text(x.Radius);
    }
    if (kind == ConicKind::Parabola) {
        return Text(x.Parameter);
    }
    return Text(x.SemiAxisA) + " " + Text(x.SemiAxisB) + " " + Text(x.FocalDistance) + " " +
           Text(x.Eccentricity);
}

TEST(ExactAnalysis, HandWorkedConicsOfEveryKind) {
    const HandCase cases[] = {
        {"the hand example",
         {"5", "4", "8", "-32", "-56", "80"},
         ConicKind::Ellipse,
         "13 36 -1296",
         "(2 ; 3)",
         "3 2 √5 √5/3",
         {"(4 ; 2)", "(0 ; 4)"},
         {"(2 + 6√5/5 ; 3 - 3√5/5)", "(2 - 6√5/5 ; 3 + 3√5/5)", "(2 + 2√5/5 ; 3 + 4√5/5)",
          "(2 - 2√5/5 ; 3 - 4√5/5)"},
         {"y = 2x - 10", "y = 2x + 8"},
         "X²/9 + Y²/4 = 1"},
        {"axis-parallel ellipse",
         {"1", "0", "4", "0", "0", "-4"},
         ConicKind::Ellipse,
         "5 4 -16",
         "(0 ; 0)",
         "2 1 √3 √3/2",
         {"(√3 ; 0)", "(-√3 ; 0)"},
         {"(2 ; 0)", "(-2 ; 0)", "(0 ; 1)", "(0 ; -1)"},
         {"x = 4√3/3", "x = -4√3/3"},
         "X²/4 + Y² = 1"},
        {"rotated ellipse, rational eigenvalues",
         {"5", "4", "5", "0", "0", "-9"},
         ConicKind::Ellipse,
         "10 21 -189",
         "(0 ; 0)",
         "√3 3√7/7 2√21/7 2√7/7",
         {"(√42/7 ; -√42/7)", "(-√42/7 ; √42/7)"},
         {"(√6/2 ; -√6/2)", "(-√6/2 ; √6/2)", "(3√14/14 ; 3√14/14)", "(-3√14/14 ; -3√14/14)"},
         {"y = x - √42/2", "y = x + √42/2"},
         "X²/3 + 7Y²/9 = 1"},
        {"rotated ellipse, irrational eigenvalues",
         {"1", "1", "2", "0", "0", "-1"},
         ConicKind::Ellipse,
         "3 7/4 -7/4",
         "(0 ; 0)",
         "- - - -",
         {},
         {},
         {},
         "-"},
        {"equilateral hyperbola",
         {"1", "0", "-1", "0", "0", "-1"},
         ConicKind::Hyperbola,
         "0 -1 1",
         "(0 ; 0)",
         "1 1 √2 √2",
         {"(√2 ; 0)", "(-√2 ; 0)"},
         {"(1 ; 0)", "(-1 ; 0)"},
         {"x = √2/2", "x = -√2/2"},
         "X² - Y² = 1"},
        {"hyperbola transverse along y",
         {"4", "0", "-1", "0", "0", "4"},
         ConicKind::Hyperbola,
         "3 -4 -16",
         "(0 ; 0)",
         "2 1 √5 √5/2",
         {"(0 ; √5)", "(0 ; -√5)"},
         {"(0 ; 2)", "(0 ; -2)"},
         {"y = 4√5/5", "y = -4√5/5"},
         "X²/4 - Y² = 1"},
        {"circle",
         {"1", "0", "1", "-4", "2", "-4"},
         ConicKind::Circle,
         "2 1 -9",
         "(2 ; -1)",
         "3",
         {"(2 ; -1)"},
         {},
         {},
         "X² + Y² = 9"},
        {"axis-parallel parabola",
         {"1", "0", "0", "-2", "-1", "3"},
         ConicKind::Parabola,
         "1 0 -1/4",
         "-",
         "1/2",
         {"(1 ; 9/4)"},
         {"(1 ; 2)"},
         {"y = 7/4"},
         "Y² = X"},
        {"rotated parabola",
         {"1", "2", "1", "-3", "5", "1"},
         ConicKind::Parabola,
         "2 0 -16",
         "-",
         "√2",
         {"(11/32 ; -27/32)"},
         {"(-5/32 ; -11/32)"},
         {"y = x + 13/16"},
         "Y² = 2√2·X"},
        {"two intersecting lines",
         {"1", "0", "-1", "0", "0", "0"},
         ConicKind::IntersectingLines,
         "0 -1 0",
         "(0 ; 0)",
         "- - - -",
         {},
         {},
         {"y = x", "y = -x"},
         "-"},
        {"two intersecting lines with irrational slopes",
         {"1", "0", "-2", "0", "4", "-2"},
         ConicKind::IntersectingLines,
         "-1 -2 0",
         "(0 ; 1)",
         "- - - -",
         {},
         {},
         {"y = √2/2·x + 1", "y = -√2/2·x + 1"},
         "-"},
        {"two parallel lines",
         {"1", "0", "0", "0", "0", "-2"},
         ConicKind::ParallelLines,
         "1 0 0",
         "-",
         "- - - -",
         {},
         {},
         {"x = √2", "x = -√2"},
         "-"},
        {"a double line",
         {"1", "2", "1", "2", "2", "1"},
         ConicKind::DoubleLine,
         "2 0 0",
         "-",
         "- - - -",
         {},
         {},
         {"y = -x - 1"},
         "-"},
        {"no real point",
         {"0", "0", "1", "0", "0", "1"},
         ConicKind::EmptySet,
         "1 0 0",
         "-",
         "- - - -",
         {},
         {},
         {},
         "-"},
        {"a point just off a double line", // det33 5e-11: the tolerance made it a double line
         {"1", "2", "1.00000000005", "0", "0", "0"},
         ConicKind::Point,
         "40000000001/20000000000 1/20000000000 0",
         "(0 ; 0)",
         "- - - -",
         {},
         {},
         {},
         "-"},
        {"first degree",
         {"0", "0", "0", "2", "4", "1"},
         ConicKind::FirstDegreeLine,
         "0 0 0",
         "-",
         "- - - -",
         {},
         {},
         {"y = -1/2·x - 1/4"},
         "-"},
    };
    for (const HandCase& c : cases) {
        const AnalysisResults e = AnalyseMatrix(Terms(c.Terms));
        ASSERT_TRUE(e.Exact) << c.Name;
        const ExactElements& x = *e.Exact;
        EXPECT_EQ(e.Kind, c.Kind) << c.Name;
        EXPECT_EQ(RationalText(x.Invariants.Trace) + " " + RationalText(x.Invariants.DetA33) + " " +
                      RationalText(x.Invariants.MatrixDet),
                  c.Invariants)
            << c.Name;
        EXPECT_EQ(x.Centre ? ExactPointText(*x.Centre) : "-", std::string(c.Centre)) << c.Name;
        EXPECT_EQ(SemiAxesText(x, c.Kind), c.SemiAxes) << c.Name;
        EXPECT_EQ(PointTexts(x.Foci), c.Foci) << c.Name;
        EXPECT_EQ(PointTexts(x.Vertices), c.Vertices) << c.Name;
        EXPECT_EQ(LineTexts(x.Directrices.empty() ? x.Lines : x.Directrices), c.Lines) << c.Name;
        EXPECT_EQ(x.Reduced ? ReducedEquationText(*x.Reduced) : "-", std::string(c.Reduced))
            << c.Name;
        EXPECT_EQ(e.MatrixDet, ToDouble(x.Invariants.MatrixDet)) << c.Name;
        EXPECT_EQ(e.DetA33, ToDouble(x.Invariants.DetA33)) << c.Name;
        ExpectExactMatchesDecimals(e, c.Name);
    }
}

// Small integer conics of every kind: each exact element is its decimal, in the same order.
TEST(ExactAnalysis, ExactAndDecimalElementsAgreeOnAGridOfConics) {
    const int quadratic[] = {-2, -1, 0, 1, 2};
    const int linear[] = {-3, 0, 2};
    const int constant[] = {-4, 0, 1};
    for (int a : quadratic) {
        for (int b : quadratic) {
            for (int c : quadratic) {
                for (int d : linear) {
                    for (int e : linear) {
                        for (int f : constant) {
                            const ExactTerms terms{a, b, c, d, e, f};
                            const std::string name = std::to_string(a) + " " + std::to_string(b) +
                                                     " " + std::to_string(c) + " " +
                                                     std::to_string(d) + " " + std::to_string(e) +
                                                     " " + std::to_string(f);
                            ExpectExactMatchesDecimals(AnalyseMatrix(terms), name);
                        }
                    }
                }
            }
        }
    }
}

TEST(ExactAnalysis, StartsFromTheProgramsStartConic) {
    const ConicMatrix start = MatrixOf(StartTerms());
    const ConicMatrix decimal{};
    EXPECT_EQ(start.a11, decimal.a11);
    EXPECT_EQ(start.a12, decimal.a12);
    EXPECT_EQ(start.a21, decimal.a21);
    EXPECT_EQ(start.a22, decimal.a22);
    EXPECT_EQ(start.a13, decimal.a13);
    EXPECT_EQ(start.a31, decimal.a31);
    EXPECT_EQ(start.a23, decimal.a23);
    EXPECT_EQ(start.a32, decimal.a32);
    EXPECT_EQ(start.a33, decimal.a33);
}

TEST(ExactAnalysis, TheStepsOfTheHandExampleHaveTheirExactValues) {
    const ExactElements x = *AnalyseMatrix(Terms({"5", "4", "8", "-32", "-56", "80"})).Exact;
    ASSERT_TRUE(x.TanTwoTheta);
    EXPECT_EQ(RationalText(*x.TanTwoTheta), "-4/3");
    ASSERT_EQ(x.Eigenvalues.size(), 2u);
    EXPECT_EQ(SurdText(x.Eigenvalues[0]), "4");
    EXPECT_EQ(SurdText(x.Eigenvalues[1]), "9");
    ASSERT_TRUE(x.CanonicalConstant);
    EXPECT_EQ(SurdText(*x.CanonicalConstant), "-36");
}

// The tolerance of the decimal classification made these the wrong kind.
TEST(ExactAnalysis, ScaledCirclesStayCircles) {
    const AnalysisResults unit =
        AnalyseMatrix(Terms({"0.0001", "0", "0.0001", "0", "0", "-0.0001"}));
    EXPECT_EQ(unit.Kind, ConicKind::Circle);
    EXPECT_EQ(Text(unit.Exact->Radius), "1");
    const AnalysisResults wide =
        AnalyseMatrix(Terms({"0.000001", "0", "0.000001", "0", "0", "-1"}));
    EXPECT_EQ(wide.Kind, ConicKind::Circle);
    EXPECT_EQ(Text(wide.Exact->Radius), "1000");
    EXPECT_NEAR(*wide.Radius(), 1000, 1e-9);
}

// k·equation is the same curve: the same kind, the same elements, exact and decimal.
TEST(ExactAnalysis, AMultipleOfTheEquationKeepsKindAndElements) {
    const std::array<const char*, 6> conics[] = {
        {"5", "4", "8", "-32", "-56", "80"},
        {"1", "0", "-1", "0", "0", "-1"},
        {"1", "2", "1", "-3", "5", "1"},
        {"1", "0", "1", "-4", "2", "-4"},
        {"1", "0", "-2", "0", "2", "0"},
        {"1", "0", "0", "0", "0", "-2"},
        {"1", "2", "1.00000000005", "0", "0", "0"},
        {"1", "1", "2", "0", "0", "-1"},
        {"0.0001", "0", "0.0001", "0", "0", "-0.0001"},
        {"0", "0", "1", "0", "0", "1"},
    };
    const char* factors[] = {"1e-6", "1e-3", "7", "-2", "1e6"};
    for (const auto& texts : conics) {
        const ExactTerms terms = Terms(texts);
        const AnalysisResults base = AnalyseMatrix(terms);
        const std::size_t elementCount = ElementLines(base).size();
        for (const char* factor : factors) {
            ExactTerms scaled = terms;
            for (Rational& t : scaled) {
                t *= *ParseRational(factor);
            }
            const AnalysisResults e = AnalyseMatrix(scaled);
            const std::string name = std::string(texts[0]) + "... times " + factor;
            EXPECT_EQ(e.Kind, base.Kind) << name;
            const ExactElements& x = *e.Exact;
            const ExactElements& b = *base.Exact;
            EXPECT_EQ(x.Centre, b.Centre) << name;
            EXPECT_EQ(x.Vertex, b.Vertex) << name;
            EXPECT_EQ(Text(x.SemiAxisA), Text(b.SemiAxisA)) << name;
            EXPECT_EQ(Text(x.SemiAxisB), Text(b.SemiAxisB)) << name;
            EXPECT_EQ(Text(x.Eccentricity), Text(b.Eccentricity)) << name;
            EXPECT_EQ(Text(x.Parameter), Text(b.Parameter)) << name;
            EXPECT_EQ(x.Foci, b.Foci) << name;
            EXPECT_EQ(x.Vertices, b.Vertices) << name;
            EXPECT_EQ(x.Directrices, b.Directrices) << name;
            // A degenerate conic's lines in any order: a negative k swaps them.
            std::vector<std::string> lines = LineTexts(x.Lines);
            std::vector<std::string> baseLines = LineTexts(b.Lines);
            std::ranges::sort(lines);
            std::ranges::sort(baseLines);
            EXPECT_EQ(lines, baseLines) << name;
            EXPECT_EQ(x.Reduced ? ReducedEquationText(*x.Reduced) : "",
                      b.Reduced ? ReducedEquationText(*b.Reduced) : "")
                << name;
            // The decimals agree to the screen's digits but for the rounding of the last.
            ASSERT_EQ(e.Foci.size(), base.Foci.size()) << name;
            for (std::size_t i = 0; i < e.Foci.size(); ++i) {
                EXPECT_NEAR(e.Foci[i].X, base.Foci[i].X, 1e-8) << name;
                EXPECT_NEAR(e.Foci[i].Y, base.Foci[i].Y, 1e-8) << name;
            }
            EXPECT_EQ(ElementLines(e).size(), elementCount) << name;
        }
    }
}

} // namespace
