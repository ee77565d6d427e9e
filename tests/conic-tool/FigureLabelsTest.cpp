#include "conic/FigureLabels.h"

#include "conic/ConicArguments.h"
#include "conic/FigureTicks.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

AnalysisResults Analysed(const Coefficients& terms) {
    return AnalyseMatrix(MatrixOf(terms));
}

std::vector<std::string> Names(const std::vector<PointLabel>& labels) {
    std::vector<std::string> names;
    for (const PointLabel& label : labels) {
        names.push_back(label.Name);
    }
    return names;
}

TEST(FigureLabels, NameThePointsOfEachKindAsTheElementsScreenDoes) {
    FigureLayers all;
    all.Foci = all.Vertices = all.Centre = true;
    struct NamesCase {
        const char* Kind;
        Coefficients Terms;
        std::vector<std::string> Names;
    };
    const NamesCase cases[] = {
        {"ellipse", {1, 0, 4, 0, 0, -4}, {"F1", "F2", "A1", "A2", "B1", "B2", "C"}},
        {"hyperbola", {1, 0, -1, 0, 0, -1}, {"F1", "F2", "V1", "V2", "C"}},
        {"parabola", {0, 0, 1, -4, 0, 0}, {"F", "V"}},
        {"circle", {1, 0, 1, 0, 0, -4}, {"C"}},
        {"intersecting lines", {1, 0, -1, 0, 0, 0}, {}},
        {"empty set", {1, 0, 1, 0, 0, 1}, {}},
    };
    for (const NamesCase& c : cases) {
        EXPECT_EQ(Names(PointLabels(Analysed(c.Terms), all)), c.Names) << c.Kind;
    }
    EXPECT_TRUE(PointLabels(Analysed({1, 0, 4, 0, 0, -4}), FigureLayers{}).empty());
    FigureLayers foci;
    foci.Foci = true;
    EXPECT_EQ(Names(PointLabels(Analysed({1, 0, 1, 0, 0, -4}), foci)),
              std::vector<std::string>{"F"});
    const std::vector<PointLabel> ellipseFoci = PointLabels(Analysed({1, 0, 4, 0, 0, -4}), foci);
    ASSERT_EQ(ellipseFoci.size(), 2u);
    EXPECT_NEAR(ellipseFoci[0].At.X, std::sqrt(3.0), 1e-12);
}

TEST(FigureLabels, NameTheLinesThatAreShown) {
    FigureLayers lines;
    lines.Directrices = lines.Asymptotes = true;
    auto names = [&](const Coefficients& terms) {
        std::vector<std::string> found;
        for (const LineLabel& label : LineLabels(Analysed(terms), lines)) {
            found.push_back(label.Name);
        }
        return found;
    };
    EXPECT_EQ(names({1, 0, -1, 0, 0, -1}), (std::vector<std::string>{"d1", "d2", "a1", "a2"}));
    EXPECT_EQ(names({0, 0, 1, -4, 0, 0}), std::vector<std::string>{"d"});
    EXPECT_EQ(names({1, 0, 4, 0, 0, -4}), (std::vector<std::string>{"d1", "d2"}));
}

TEST(FigureLabels, TheLegendNamesWhatIsDrawnAndEveryConicWhenThereAreSeveral) {
    const AnalysisResults parabola = Analysed({0, 0, 1, -4, 0, 0});
    const AnalysisResults circle = Analysed({1, 0, 1, 0, 0, -4});
    FigureLayers show;
    show.Asymptotes = show.Directrices = show.Foci = true;
    // A parabola has no asymptotes to explain.
    EXPECT_EQ(LegendEntries(parabola, show, {{&parabola, "y² - 4x = 0", CURVE}}),
              (std::vector<LegendEntry>{{DIRECTRICES, Mark::Dashes, "direttrici"},
                                        {FOCI, Mark::Cross, "fuochi"}}));
    EXPECT_TRUE(LegendEntries(parabola, {}, {{&parabola, "y² - 4x = 0", CURVE}}).empty());
    EXPECT_EQ(LegendEntries(parabola, {},
                            {{&parabola, "y² - 4x = 0", CURVE},
                             {&circle, "x² + y² - 4 = 0", FURTHER_CONICS[0]}}),
              (std::vector<LegendEntry>{{CURVE, Mark::Curve, "y² - 4x = 0"},
                                        {FURTHER_CONICS[0], Mark::Curve, "x² + y² - 4 = 0"}}));
}

TEST(FigureLabels, TheLegendTakesTheFirstCornerFreeOfInkOrAtLeastOfTheCurves) {
    const FigureArea area{10, 10, 100, 100};
    // The box of 30 x 20 inset by 2: top right is x 78..108, y 12..32.
    const PlanePoint topRight{100, 20}, topLeft{20, 20}, bottomRight{100, 100}, bottomLeft{20, 100};
    struct CornerCase {
        const char* Ink;
        FigureInk Inked;
        Corner Expected;
    };
    const CornerCase cases[] = {
        {"none", {}, Corner::TopRight},
        {"in the middle", {{{60, 60}}, {{60, 60}}}, Corner::TopRight},
        {"curve top right", {{topRight}, {}}, Corner::TopLeft},
        {"curve in both top corners", {{topRight, topLeft}, {}}, Corner::BottomRight},
        {"a line top left", {{topRight}, {topLeft}}, Corner::BottomRight},
        {"curve in all but bottom left",
         {{topRight, topLeft, bottomRight}, {}},
         Corner::BottomLeft},
        {"lines in every corner, fewest bottom right",
         {{}, {topRight, topRight, topLeft, topLeft, bottomRight, bottomLeft, bottomLeft}},
         Corner::BottomRight},
        {"lines everywhere, the curve but top left",
         {{topRight, bottomRight, bottomLeft}, {topLeft, topLeft, topLeft, topRight}},
         Corner::TopLeft},
    };
    for (const CornerCase& c : cases) {
        EXPECT_EQ(FreeCorner(area, 30, 20, 2, c.Inked), c.Expected) << c.Ink;
    }
}

TEST(FigureTicks, LongTickLabelsTakeAPowerOfTen) {
    struct TickCase {
        double Min, Max;
        const char *First, *Second, *Last;
    };
    const TickCase cases[] = {
        {-2, 2, "-2", "-1.5", "2"},
        {1000, 5000, "1000", "1500", "5000"},
        {0, 1e10, "0", "1·10⁹", "1·10¹⁰"},
        {-1e-6, 1e-6, "-1·10⁻⁶", "-8·10⁻⁷", "1·10⁻⁶"},
        {1.5e9, 1.6e9, "1.5·10⁹", "1.51·10⁹", "1.6·10⁹"},
        {0.1, 0.5, "0.1", "0.15", "0.5"},
        {-3e7, 3e7, "-3·10⁷", "-2·10⁷", "3·10⁷"},
    };
    for (const TickCase& c : cases) {
        const std::vector<std::string> texts = TickLabelTexts(TicksOf(c.Min, c.Max));
        ASSERT_GE(texts.size(), 3u) << c.Min << " " << c.Max;
        EXPECT_EQ(texts[0], c.First) << c.Min << " " << c.Max;
        EXPECT_EQ(texts[1], c.Second) << c.Min << " " << c.Max;
        EXPECT_EQ(texts.back(), c.Last) << c.Min << " " << c.Max;
    }
    EXPECT_EQ(PowerOfTenText(-2.5e-12), "-2.5·10⁻¹²");
    EXPECT_EQ(PowerOfTenText(3 * 0.1), "3·10⁻¹");
}

} // namespace
