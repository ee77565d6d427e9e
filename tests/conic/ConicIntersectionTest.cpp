#include "conic/ConicIntersection.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> PointTexts(const Intersection& common) {
    std::vector<std::string> texts;
    for (const WorkingPoint& p : common.Points) {
        texts.push_back(p.X.Exact && p.Y.Exact ? ExactPointText(p) : "≈");
        if (p.X.Exact && p.Y.Exact) {
            EXPECT_NEAR(ToDouble(*p.X.Exact), p.X.Decimal, 1e-9);
            EXPECT_NEAR(ToDouble(*p.Y.Exact), p.Y.Decimal, 1e-9);
        }
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

double ValueAt(const ExactTerms& t, double x, double y) {
    return ToDouble(t[0]) * x * x + ToDouble(t[1]) * x * y + ToDouble(t[2]) * y * y +
           ToDouble(t[3]) * x + ToDouble(t[4]) * y + ToDouble(t[5]);
}

TEST(CommonPoints, OfTwoConicsOnATableOfCases) {
    const struct {
        const char* Label;
        ExactTerms First, Second;
        std::vector<std::string> Points;
    } cases[] = {
        {"two circles", {1, 0, 1, 0, 0, -4}, {1, 0, 1, -4, 0, 0}, {"(1 ; -√3)", "(1 ; √3)"}},
        {"a line and parallel lines",
         {0, 0, 0, -2, -1, 1},
         {1, 0, 0, 0, 0, -1},
         {"(-1 ; 3)", "(1 ; -1)"}},
        {"four points",
         {1, 0, 4, 0, 0, -4},
         {4, 0, 1, 0, 0, -4},
         {"(-2√5/5 ; -2√5/5)", "(-2√5/5 ; 2√5/5)", "(2√5/5 ; -2√5/5)", "(2√5/5 ; 2√5/5)"}},
        {"three points",
         {1, 0, 1, 0, 0, -1},
         {1, 0, 0, 0, 1, -1},
         {"(-1 ; 0)", "(0 ; 1)", "(1 ; 0)"}},
        {"tangent circles", {1, 0, 1, 0, 0, -1}, {1, 0, 1, -4, 0, 3}, {"(1 ; 0)"}},
        {"none", {1, 0, 1, 0, 0, -1}, {1, 0, 1, 0, 0, -4}, {}},
    };
    for (const auto& c : cases) {
        const Intersection common = CommonPoints(c.First, c.Second);
        EXPECT_EQ(common.Shared, Intersection::Extent::Points) << c.Label;
        EXPECT_EQ(PointTexts(common), c.Points) << c.Label;
        for (const WorkingPoint& p : common.Points) {
            EXPECT_NEAR(ValueAt(c.First, p.X.Decimal, p.Y.Decimal), 0, 1e-9) << c.Label;
            EXPECT_NEAR(ValueAt(c.Second, p.X.Decimal, p.Y.Decimal), 0, 1e-9) << c.Label;
        }
    }
}

TEST(CommonPoints, SaysWhereTheConicsShareALineOrAreOne) {
    // (x - y)(x + y) and (x - y)(x - 2): the line x = y in common.
    EXPECT_EQ(CommonPoints({1, 0, -1, 0, 0, 0}, {1, -1, 0, -2, 2, 0}).Shared,
              Intersection::Extent::Line);
    EXPECT_EQ(CommonPoints({1, 0, 1, 0, 0, -1}, {2, 0, 2, 0, 0, -2}).Shared,
              Intersection::Extent::Curve);
}

TEST(CommonPoints, OfConicsWhosePencilHasNoRationalLinesAreNumbers) {
    // x² + y² = 4 and xy = 1: the degenerate members have irrational lines.
    const ExactTerms circle{1, 0, 1, 0, 0, -4}, hyperbola{0, 1, 0, 0, 0, -1};
    const Intersection common = CommonPoints(circle, hyperbola);
    ASSERT_EQ(common.Points.size(), 4u);
    for (const WorkingPoint& p : common.Points) {
        EXPECT_NEAR(ValueAt(circle, p.X.Decimal, p.Y.Decimal), 0, 1e-9);
        EXPECT_NEAR(ValueAt(hyperbola, p.X.Decimal, p.Y.Decimal), 0, 1e-9);
    }
}

TEST(RationalLinesOf, SplitsADegenerateConicWhoseLinesAreRational) {
    EXPECT_EQ(RationalLinesOf({1, 0, -1, 0, 0, 0})->size(), 2u);
    EXPECT_EQ(RationalLinesOf({1, 0, 0, 0, 0, -1})->size(), 2u);
    EXPECT_EQ(RationalLinesOf({1, 2, 1, 0, 0, 0})->size(), 1u);
    EXPECT_FALSE(RationalLinesOf({1, 0, -2, 0, 0, 0})); // x = ±√2·y
    EXPECT_FALSE(RationalLinesOf({1, 0, 1, 0, 0, 0}));  // a point
    EXPECT_FALSE(RationalLinesOf({1, 0, 1, 0, 0, -1})); // not degenerate
}

} // namespace
