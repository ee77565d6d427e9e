#include "conic/ConicTangents.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string TangentsText(const std::vector<Tangent>& tangents) {
    std::string text;
    for (const Tangent& tangent : tangents) {
        text += (text.empty() ? "" : ", ") + ExactLineText(tangent.Line) + " at " +
                ExactPointText(tangent.Contact);
    }
    return text;
}

TEST(HasTangents, HoldsForTheNonDegenerateConicsWithPointsOnly) {
    EXPECT_TRUE(HasTangents({1, 0, 1, 0, 0, -1}));
    EXPECT_TRUE(HasTangents({1, 0, 4, 0, 0, -4}));
    EXPECT_TRUE(HasTangents({1, 0, 0, 0, -1, 0}));
    EXPECT_TRUE(HasTangents({1, 0, -1, 0, 0, -1}));
    EXPECT_TRUE(HasTangents({-1, 0, -1, 0, 0, 1}));
    EXPECT_FALSE(HasTangents({1, 0, 1, 0, 0, 1}));    // no real point
    EXPECT_FALSE(HasTangents({-1, 0, -2, 0, 0, -1})); // no real point, signs turned
    EXPECT_FALSE(HasTangents({1, 0, 1, 0, 0, 0}));    // a point
    EXPECT_FALSE(HasTangents({1, 0, -1, 0, 0, 0}));   // two lines
    EXPECT_FALSE(HasTangents({1, 0, 0, 0, 0, -1}));   // parallel lines
    EXPECT_FALSE(HasTangents({0, 0, 0, 1, 1, 0}));    // a line
    EXPECT_FALSE(HasTangents({0, 0, 0, 0, 0, 0}));    // the whole plane
}

TEST(TangentsThrough, FindsTheTangentsFromAPointForEachPlace) {
    const struct {
        const char* Name;
        ExactTerms Conic;
        Rational X, Y;
        PointPlace Place;
        const char* Tangents;
        bool OtherParallel;
    } cases[] = {
        {"parabola from below",
         {1, 0, 0, 0, -1, 0},
         0,
         -1,
         PointPlace::Outside,
         "y = 2x - 1 at (1 ; 1), y = -2x - 1 at (-1 ; 1)",
         false},
        {"parabola, the vertex",
         {1, 0, 0, 0, -1, 0},
         0,
         0,
         PointPlace::On,
         "y = 0 at (0 ; 0)",
         false},
        {"parabola, inside", {1, 0, 0, 0, -1, 0}, 0, 1, PointPlace::Inside, "", false},
        // x = y²: the vertical tangent at the vertex comes from the line taken apart.
        {"horizontal parabola, on its vertex's tangent",
         {0, 0, 1, -1, 0, 0},
         0,
         2,
         PointPlace::Outside,
         "y = 1/8·x + 2 at (16 ; 4), x = 0 at (0 ; 0)",
         false},
        {"circle, on it",
         {1, 0, 1, 0, 0, -25},
         3,
         4,
         PointPlace::On,
         "y = -3/4·x + 25/4 at (3 ; 4)",
         false},
        {"circle, from outside",
         {1, 0, 1, 0, 0, -1},
         1,
         1,
         PointPlace::Outside,
         "y = 1 at (0 ; 1), x = 1 at (1 ; 0)",
         false},
        {"circle, irrational slopes",
         {1, 0, 1, 0, 0, -1},
         2,
         0,
         PointPlace::Outside,
         "y = √3/3·x - 2√3/3 at (1/2 ; -√3/2), y = -√3/3·x + 2√3/3 at (1/2 ; √3/2)",
         false},
        {"circle, the centre", {1, 0, 1, 0, 0, -1}, 0, 0, PointPlace::Inside, "", false},
        {"ellipse, from outside",
         {1, 0, 4, 0, 0, -4},
         0,
         2,
         PointPlace::Outside,
         "y = √3/2·x + 2 at (-√3 ; 1/2), y = -√3/2·x + 2 at (√3 ; 1/2)",
         false},
        // On the asymptote y = x: the other line through the point is the asymptote.
        {"hyperbola, on an asymptote",
         {1, 0, -1, 0, 0, -1},
         2,
         2,
         PointPlace::Outside,
         "y = 5/3·x - 4/3 at (5/4 ; 3/4)",
         true},
        {"hyperbola, between the branches",
         {1, 0, -1, 0, 0, -1},
         0,
         2,
         PointPlace::Outside,
         "y = √5·x + 2 at (-√5/2 ; -1/2), y = -√5·x + 2 at (√5/2 ; -1/2)",
         false},
        {"hyperbola, the centre", {1, 0, -1, 0, 0, -1}, 0, 0, PointPlace::Inside, "", false},
        {"hyperbola, inside a branch", {1, 0, -1, 0, 0, -1}, 3, 0, PointPlace::Inside, "", false},
        // xy = 1 from a point of its vertical asymptote x = 0.
        {"hyperbola, on a vertical asymptote",
         {0, 1, 0, 0, 0, -1},
         0,
         2,
         PointPlace::Outside,
         "y = -x + 2 at (1 ; 1)",
         true},
    };
    for (const auto& c : cases) {
        const TangentsFromPoint result = TangentsThrough(c.Conic, c.X, c.Y);
        EXPECT_EQ(result.Place, c.Place) << c.Name;
        EXPECT_EQ(TangentsText(result.Tangents), c.Tangents) << c.Name;
        EXPECT_EQ(result.OtherParallel, c.OtherParallel) << c.Name;
    }
}

// Each rational tangent, put back into the conic, meets it in its point of tangency alone.
TEST(TangentsThrough, GivesLinesThatTouchTheConicWhereTheySay) {
    const struct {
        ExactTerms Conic;
        Rational X, Y;
    } cases[] = {
        {{1, 0, 0, 0, -1, 0}, 0, -1},  {{1, 0, 1, 0, 0, -1}, 1, 1},
        {{1, 0, -1, 0, 0, -1}, 2, 2},  {{0, 1, 0, 0, 0, -1}, 0, 2},
        {{0, 0, 1, -1, 0, 0}, 0, 2},   {{1, 2, 3, -4, 5, -6}, 7, -8},
        {{4, 0, 9, 0, 0, -36}, -3, 2}, {{1, -2, 1, -4, -4, 0}, 0, -1},
    };
    for (const auto& c : cases) {
        const TangentsFromPoint result = TangentsThrough(c.Conic, c.X, c.Y);
        EXPECT_FALSE(result.Tangents.empty()) << RationalText(c.X) << " " << RationalText(c.Y);
        for (const Tangent& tangent : result.Tangents) {
            const auto& [a, b, l] = tangent.Line;
            if (!a.Exact->IsRational() || !b.Exact->IsRational() || !l.Exact->IsRational()) {
                continue;
            }
            const LineIntersection meeting =
                IntersectLine(c.Conic, {a.Exact->P, b.Exact->P, l.Exact->P});
            EXPECT_EQ(meeting.Position, LinePosition::Tangent) << ExactLineText(tangent.Line);
            ASSERT_EQ(meeting.Points.size(), 1u);
            EXPECT_EQ(ExactPointText(meeting.Points[0]), ExactPointText(tangent.Contact));
            // And it passes through the point.
            const Rational through = a.Exact->P * c.X + b.Exact->P * c.Y + l.Exact->P;
            EXPECT_EQ(through, 0) << ExactLineText(tangent.Line);
        }
    }
}

TEST(TangentsThrough, WorksThePencilOfTheSchoolbookExample) {
    const TangentsFromPoint result = TangentsThrough({1, 0, 0, 0, -1, 0}, 0, -1);
    ASSERT_TRUE(result.Working);
    EXPECT_EQ(ParametricText(result.Working->Resolvent, "x", "m"), "x² - mx + 1");
    EXPECT_EQ(PolynomialText(result.Working->Discriminant, "m"), "m² - 4");
    ASSERT_TRUE(result.Vertical);
    EXPECT_EQ(result.Vertical->Position, LinePosition::SecantOnePoint);
}

TEST(TangentsParallelTo, FindsTheTangentsOfADirection) {
    const struct {
        const char* Name;
        ExactTerms Conic;
        RationalLine Direction;
        bool Asymptotic;
        const char* Tangents;
    } cases[] = {
        {"circle",
         {1, 0, 1, 0, 0, -2},
         {1, -1, 7},
         false,
         "y = x + 2 at (-1 ; 1), y = x - 2 at (1 ; -1)"},
        {"circle, vertical",
         {1, 0, 1, 0, 0, -4},
         {3, 0, 0},
         false,
         "x = 2 at (2 ; 0), x = -2 at (-2 ; 0)"},
        {"parabola", {1, 0, 0, 0, -1, 0}, {2, -1, 0}, false, "y = 2x - 1 at (1 ; 1)"},
        {"parabola, its axis", {1, 0, 0, 0, -1, 0}, {1, 0, 0}, true, ""},
        {"hyperbola, an asymptote", {1, 0, -1, 0, 0, -1}, {1, -1, 0}, true, ""},
        {"hyperbola, no tangent of this slope", {1, 0, -1, 0, 0, -1}, {1, -2, 0}, false, ""},
        {"hyperbola",
         {1, 0, -1, 0, 0, -1},
         {2, -1, 0},
         false,
         "y = 2x + √3 at (-2√3/3 ; -√3/3), y = 2x - √3 at (2√3/3 ; √3/3)"},
    };
    for (const auto& c : cases) {
        const TangentsOfDirection result = TangentsParallelTo(c.Conic, c.Direction);
        EXPECT_EQ(result.Asymptotic, c.Asymptotic) << c.Name;
        EXPECT_EQ(result.Working.has_value(), !c.Asymptotic) << c.Name;
        EXPECT_EQ(TangentsText(result.Tangents), c.Tangents) << c.Name;
    }
}

} // namespace
