#include "conic/LineIntersection.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string PointsText(const LineIntersection& result) {
    std::string text;
    for (const WorkingPoint& point : result.Points) {
        text += (text.empty() ? "" : " ") + ExactPointText(point);
    }
    return text;
}

// Every position for each kind, vertical lines and lines through the centre among them.
TEST(IntersectLine, FindsThePositionAndTheCommonPointsOfEveryKind) {
    const struct {
        const char* Name;
        ExactTerms Conic;
        RationalLine Line;
        const char* Resolvent;
        LinePosition Position;
        const char* Points;
    } cases[] = {
        {"circle, secant",
         {1, 0, 1, 0, 0, -25},
         {1, -1, 1},
         "x² + x - 12",
         LinePosition::Secant,
         "(3 ; 4) (-4 ; -3)"},
        {"circle, through the centre",
         {1, 0, 1, 0, 0, -2},
         {1, -1, 0},
         "x² - 1",
         LinePosition::Secant,
         "(1 ; 1) (-1 ; -1)"},
        {"circle, vertical tangent",
         {1, 0, 1, 0, 0, -4},
         {1, 0, -2},
         "y²",
         LinePosition::Tangent,
         "(2 ; 0)"},
        {"circle, external", {1, 0, 1, 0, 0, -1}, {0, 1, -2}, "x² + 3", LinePosition::External, ""},
        {"circle, irrational points",
         {1, 0, 1, 0, 0, -3},
         {0, 1, -1},
         "x² - 2",
         LinePosition::Secant,
         "(√2 ; 1) (-√2 ; 1)"},
        {"ellipse, tangent at a vertex",
         {1, 0, 4, 0, 0, -4},
         {0, 1, -1},
         "x²",
         LinePosition::Tangent,
         "(0 ; 1)"},
        {"ellipse, oblique secant",
         {1, 0, 4, 0, 0, -4},
         {1, -2, 0},
         "x² - 2",
         LinePosition::Secant,
         "(√2 ; √2/2) (-√2 ; -√2/2)"},
        {"parabola, secant",
         {1, 0, 0, 0, -1, 0},
         {0, 1, -4},
         "x² - 4",
         LinePosition::Secant,
         "(2 ; 4) (-2 ; 4)"},
        {"parabola, tangent at the vertex",
         {1, 0, 0, 0, -1, 0},
         {0, 1, 0},
         "x²",
         LinePosition::Tangent,
         "(0 ; 0)"},
        {"parabola, parallel to the axis",
         {1, 0, 0, 0, -1, 0},
         {1, 0, -3},
         "y - 9",
         LinePosition::SecantOnePoint,
         "(3 ; 9)"},
        {"parabola, external",
         {1, 0, 0, 0, -1, 0},
         {2, -1, -2},
         "x² - 2x + 2",
         LinePosition::External,
         ""},
        {"hyperbola, parallel to an asymptote",
         {Rational(1, 4), 0, -1, 0, 0, -1},
         {1, -2, 1},
         "2x + 5",
         LinePosition::SecantOnePoint,
         "(-5/2 ; -3/4)"},
        {"hyperbola, an asymptote", {1, 0, -1, 0, 0, -1}, {1, -1, 0}, "1", LinePosition::None, ""},
        {"hyperbola, through the centre",
         {1, 0, -1, 0, 0, -1},
         {0, 1, 0},
         "x² - 1",
         LinePosition::Secant,
         "(1 ; 0) (-1 ; 0)"},
        {"hyperbola, missing both branches",
         {1, 0, -1, 0, 0, -1},
         {1, 0, 0},
         "y² + 1",
         LinePosition::External,
         ""},
        {"intersecting lines, one of them",
         {1, 0, -1, 0, 0, 0},
         {1, 1, 0},
         "0",
         LinePosition::Contained,
         ""},
        {"intersecting lines, through the crossing",
         {1, 0, -1, 0, 0, 0},
         {1, 0, 0},
         "y²",
         LinePosition::Tangent,
         "(0 ; 0)"},
        {"parallel lines, parallel to them",
         {1, 0, 0, 0, 0, -1},
         {1, 0, -3},
         "1",
         LinePosition::None,
         ""},
        {"double line, across it",
         {1, 0, 0, 0, 0, 0},
         {0, 1, -5},
         "x²",
         LinePosition::Tangent,
         "(0 ; 5)"},
        {"empty set", {1, 0, 1, 0, 0, 1}, {0, 1, 0}, "x² + 1", LinePosition::External, ""},
        {"whole plane", {0, 0, 0, 0, 0, 0}, {1, 2, 3}, "0", LinePosition::Contained, ""},
        {"first-degree line, crossing it",
         {0, 0, 0, 1, 1, -2},
         {1, -1, 0},
         "x - 1",
         LinePosition::SecantOnePoint,
         "(1 ; 1)"},
        {"no solution", {0, 0, 0, 0, 0, 3}, {1, -1, 0}, "1", LinePosition::None, ""},
    };
    for (const auto& c : cases) {
        const LineIntersection result = IntersectLine(c.Conic, c.Line);
        EXPECT_EQ(PolynomialText(result.Resolvent, result.InY ? "y" : "x"), c.Resolvent) << c.Name;
        EXPECT_EQ(result.Position, c.Position) << c.Name;
        EXPECT_EQ(PointsText(result), c.Points) << c.Name;
        EXPECT_EQ(result.Discriminant.has_value(), result.Resolvent.Degree() == 2) << c.Name;
    }
}

TEST(IntersectLine, WorksTheCircleAndTheLineOfTheSchoolbookExample) {
    const LineIntersection result = IntersectLine({1, 0, 1, 0, 0, -25}, {1, -1, 1});
    ASSERT_TRUE(result.Discriminant);
    EXPECT_EQ(RationalText(*result.Discriminant), "49");
    ASSERT_TRUE(result.Chord && result.Chord->Exact);
    EXPECT_EQ(SurdText(*result.Chord->Exact), "7√2");
    EXPECT_DOUBLE_EQ(result.Chord->Decimal, 7 * std::sqrt(2.0));
    EXPECT_FALSE(result.SegmentArea);
}

// |a|·|x1 - x2|³/6 for the parabola y = a x² + ... cut by a line.
TEST(IntersectLine, GivesTheParabolicSegmentAsFourThirdsOfTheInscribedTriangle) {
    const struct {
        ExactTerms Conic;
        RationalLine Line;
        const char* Area;
        double ClosedForm;
    } cases[] = {
        {{1, 0, 0, 0, -1, 0}, {0, 1, -4}, "32/3", 64.0 / 6},
        // y = x² cut by y = x + 1: x1 - x2 = √5.
        {{1, 0, 0, 0, -1, 0}, {1, -1, 1}, "5√5/6", 5 * std::sqrt(5.0) / 6},
        // x = y² (axis horizontal) cut by x = 4: width 4 along y.
        {{0, 0, 1, -1, 0, 0}, {1, 0, -4}, "32/3", 64.0 / 6},
        // 2y = x² (a = 1/2) cut by y = 2: x from -2 to 2.
        {{1, 0, 0, 0, -2, 0}, {0, 1, -2}, "16/3", 0.5 * 64 / 6},
    };
    for (const auto& c : cases) {
        const LineIntersection result = IntersectLine(c.Conic, c.Line);
        ASSERT_TRUE(result.SegmentArea && result.SegmentArea->Exact) << c.Area;
        EXPECT_EQ(SurdText(*result.SegmentArea->Exact), c.Area);
        EXPECT_NEAR(result.SegmentArea->Decimal, c.ClosedForm, 1e-12) << c.Area;
    }
}

// A rotated parabola: (x - y)² = 4(x + y), cut by a line across its axis y = x.
TEST(IntersectLine, TakesTheSegmentOfAnObliqueParabolaAlongItsAxis) {
    const LineIntersection result = IntersectLine({1, -2, 1, -4, -4, 0}, {1, 1, -8});
    ASSERT_EQ(result.Points.size(), 2u);
    ASSERT_TRUE(result.SegmentArea);
    // In its own axes the parabola is Y² = 2√2·X and the chord X = 4√2, where Y = ±4: the
    // triangle is 8 · 4√2 / 2 and the segment 4/3 of it.
    ASSERT_TRUE(result.SegmentArea->Exact);
    EXPECT_EQ(SurdText(*result.SegmentArea->Exact), "64√2/3");
    EXPECT_NEAR(result.SegmentArea->Decimal, 64 * std::sqrt(2.0) / 3, 1e-12);
}

TEST(PositionKey, NamesEveryPositionForTheJson) {
    EXPECT_STREQ(PositionKey(LinePosition::Secant), "secant");
    EXPECT_STREQ(PositionKey(LinePosition::Tangent), "tangent");
    EXPECT_STREQ(PositionKey(LinePosition::External), "external");
    EXPECT_STREQ(PositionKey(LinePosition::SecantOnePoint), "secant-one-point");
    EXPECT_STREQ(PositionKey(LinePosition::Contained), "contained");
    EXPECT_STREQ(PositionKey(LinePosition::None), "none");
}

} // namespace
