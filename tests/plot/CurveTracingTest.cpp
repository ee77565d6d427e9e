#include "plot/CurveTracing.h"

#include "PlotPc.h"
#include "plot/PlotFrame.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

TEST(SolveMonicQuadratic, GivesTheRealRootsInOrder) {
    const struct {
        double P, Q;
        Roots Expected;
    } cases[] = {
        {0, -1, {2, -1, 1}},    {3, 5, {2, -5, -1}},   {1, 1, {1, -1, -1}},   {0, 1, {0, 0, 0}},
        {0, -1e-11, {1, 0, 0}}, {0, 1e-11, {1, 0, 0}}, {0, 2e-10, {0, 0, 0}}, {-2, 0, {2, 0, 4}},
    };
    for (const auto& c : cases) {
        const Roots r = SolveMonicQuadratic(c.P, c.Q);
        EXPECT_EQ(r.Count, c.Expected.Count) << c.P << " " << c.Q;
        if (r.Count > 0) {
            EXPECT_DOUBLE_EQ(r.R1, c.Expected.R1) << c.P << " " << c.Q;
            EXPECT_DOUBLE_EQ(r.R2, c.Expected.R2) << c.P << " " << c.Q;
        }
    }
}

// A traced conic in the default window without Cartesian axes: the pixels the tracer set.
struct Traced {
    explicit Traced(const TestConic& conic, std::string_view keys = "",
                    const PlotRegion& region = {})
        : pc(keys) {
        pc.Load(conic);
        pc.P.Region = region;
        pc.P.Config.DrawCartesianAxes = false;
        SetUpPlotFrame(pc.P);
        const auto before = pc.Screen();
        if (conic.Analysis.MatrixDet == 0) {
            TraceDegenerate(pc.P);
        } else if (conic.Matrix.a22 == 0) {
            TraceLinear(pc.P);
        } else {
            TraceQuadratic(pc.P);
        }
        Pixels = ChangedInArea(pc.P.Frame, pc.Pc.Gfx.Width(), before, pc.Screen());
        for (const AreaPixel& px : Pixels) {
            Columns[px.Column].insert(px.Row);
        }
    }
    PlotPc pc;
    std::vector<AreaPixel> Pixels;
    std::map<int, std::set<int>> Columns; // rows set in each column
};

bool Contiguous(const std::set<int>& rows) {
    return !rows.empty() && *rows.rbegin() - *rows.begin() + 1 == static_cast<int>(rows.size());
}

// The asymptote x = -2 falls in column 143.1: the left branch runs off the bottom edge, the
// right one off the top edge, and nothing joins them across it.
TEST(TraceLinear, SplitsTheSweepAtTheVerticalAsymptote) {
    Traced t(StartUpHyperbola());
    for (int column = 138; column <= 149; ++column) {
        EXPECT_EQ(t.Columns.count(column), 0u) << column;
    }
    bool leftReachesBottom = false, rightReachesTop = false;
    for (const auto& [column, rows] : t.Columns) {
        leftReachesBottom |= column <= 143 && rows.count(477);
        rightReachesTop |= column > 143 && rows.count(0);
    }
    EXPECT_TRUE(leftReachesBottom);
    EXPECT_TRUE(rightReachesTop);
    EXPECT_FALSE(t.pc.P.TraceStopped);
}

// In a window 2000 high the branches meet the asymptote's columns inside it: the tails run
// from there to the bottom edge on the left and to the top edge on the right.
TEST(TraceLinear, DrawsTheTailsAlongTheAsymptote) {
    Traced t(StartUpHyperbola(), "", {0, 0, 5, -5, 5, -1000, 1000});
    const std::set<int>& left = t.Columns[143];
    const std::set<int>& right = t.Columns[144];
    EXPECT_TRUE(Contiguous(left));
    EXPECT_TRUE(Contiguous(right));
    EXPECT_EQ(*left.rbegin(), 475); // rows 476 and 477 hold the tick at -2 already
    EXPECT_GT(*left.begin(), 239);
    EXPECT_EQ(*right.begin(), 0);
    EXPECT_LT(*right.rbegin(), 238);
}

TEST(TraceLinear, ClampedPointsPullAParabolaToTheTopEdge) {
    TestConic parabola{Conic(1, 0, 0, 0, -0.5, 0), {}};
    parabola.Analysis.MatrixDet = -0.25;
    Traced t(parabola);
    std::set<int> topColumns;
    for (const AreaPixel& px : t.Pixels) {
        if (px.Row == 0) {
            topColumns.insert(px.Column);
        }
    }
    // y = x^2 leaves the window at x = -+2.236: columns 131.8 and 345.2.
    ASSERT_FALSE(topColumns.empty());
    EXPECT_NEAR(*topColumns.begin(), 132, 2);
    EXPECT_NEAR(*topColumns.rbegin(), 345, 2);
}

TEST(TraceQuadratic, JoinsTheArcsOfACircleWithOpeningAndClosingLines) {
    Traced t(Circle());
    // x = -+2 falls between columns 143 and 144, and 333 and 334.
    EXPECT_EQ(t.Columns.begin()->first, 144);
    EXPECT_EQ(t.Columns.rbegin()->first, 333);
    EXPECT_TRUE(Contiguous(t.Columns[144]));
    EXPECT_TRUE(Contiguous(t.Columns[333]));
    EXPECT_GT(t.Columns[144].size(), 20u);
    EXPECT_GT(t.Columns[333].size(), 20u);
    // Mid-way only the two arcs.
    EXPECT_EQ(t.Columns[239], (std::set<int>{143, 334}));
}

TEST(TraceQuadratic, AHyperbolaOpeningUpAndDownHasNoJoiningLines) {
    TestConic upDown{Conic(-1, 0, 1, 0, 0, -1), {}};
    upDown.Analysis.MatrixDet = 1;
    upDown.Analysis.DetA33 = -1;
    Traced t(upDown);
    // Both branches in every column where they are inside the window, |x| < 4.9.
    for (int column = 6; column <= 471; ++column) {
        EXPECT_GE(t.Columns[column].size(), 2u) << column;
    }
    for (const AreaPixel& px : t.Pixels) {
        // |y| < 0.9 holds no point of y^2 = 1 + x^2.
        EXPECT_FALSE(px.Row > 196 && px.Row < 281) << px.Column << "," << px.Row;
    }
}

TEST(TraceQuadratic, AnEmptySetDrawsNothing) {
    EXPECT_TRUE(Traced(EmptyEllipse()).Pixels.empty());
}

// A root far beyond the 32-bit rows: the sweep goes on and draws the near root.
TEST(TraceQuadratic, ARootFarOutsideTheWindowIsHarmless) {
    TestConic nearlyParabola{Conic(1, 0, 1e-30, 0, 1, -1), {}};
    nearlyParabola.Analysis.MatrixDet = -1;
    nearlyParabola.Analysis.DetA33 = 1e-30;
    Traced t(nearlyParabola);
    EXPECT_EQ(t.Columns.size(), 478u);
}

TEST(TraceDegenerate, DrawsAPointWithinHalfAPixelOfTheWindowAndNothingFarther) {
    const double pixel = 10.0 / 477;
    const struct {
        double X, Y;
        bool Drawn;
    } cases[] = {
        {1, 1, true},
        {5 + 0.4 * pixel, 0, true},
        {0, -5 - 0.4 * pixel, true},
        {5 + 2 * pixel, 0, false},
        {-5 - 2 * pixel, 0, false},
        {0, 5 + 2 * pixel, false},
    };
    for (const auto& c : cases) {
        Traced t(Point(c.X, c.Y));
        EXPECT_EQ(!t.Pixels.empty(), c.Drawn) << c.X << " " << c.Y;
        if (c.Drawn) {
            const int column = ColumnOf(t.pc.P, c.X), row = RowOf(t.pc.P, c.Y);
            EXPECT_EQ(t.pc.AreaAt(column, row), 15);
            EXPECT_LE(t.Pixels.size(), 9u);
        }
    }
}

TEST(TraceDegenerate, DrawsTheLinesOfTheConicAndNeverThoseOfAnEarlierOne) {
    TestConic noLine = ParallelLines();
    noLine.Matrix = Conic(0, 0, 0, 1, 1, 0);
    noLine.Analysis.Kind = ConicKind::FirstDegreeLine;
    noLine.Analysis.AxisLine1 = noLine.Analysis.AxisLine2 = {0, 0, 1};
    // Without second-degree terms: no point at all, or the whole plane; both keep the
    // parallel lines of the conic before.
    TestConic noSolution = ParallelLines();
    noSolution.Matrix = Conic(0, 0, 0, 0, 0, 3);
    noSolution.Analysis.Kind = ConicKind::NoSolution;
    TestConic wholePlane = ParallelLines();
    wholePlane.Matrix = Conic(0, 0, 0, 0, 0, 0);
    wholePlane.Analysis.Kind = ConicKind::WholePlane;
    const struct {
        TestConic Conic;
        std::vector<LineCoeffs> Lines;
    } cases[] = {
        {ParallelLines(), {{1, 0, -1}, {1, 0, 1}}},
        {IntersectingLines(), {{1, -1, 0}, {-1, -1, 0}}},
        {ImaginaryLines(), {}},
        {noLine, {}},
        {noSolution, {}},
        {wholePlane, {}},
    };
    for (const auto& c : cases) {
        Traced t(c.Conic);
        ExpectLines(t.Pixels, c.Lines, t.pc.P.Region, t.pc.P.Frame);
    }
}

// Esc is seen by the poll before column 10, in the left half of the split sweep.
TEST(Tracing, EscStopsTheSweepAndTraceLinearForgetsIt) {
    Traced t(StartUpHyperbola(), "<busy:10><Esc>");
    ASSERT_FALSE(t.Columns.empty());
    EXPECT_LE(t.Columns.rbegin()->first, 10);
    EXPECT_FALSE(t.pc.P.TraceStopped);

    Traced circle(Circle(), "<busy:200><Esc>");
    EXPECT_EQ(circle.Columns.begin()->first, 144);
    EXPECT_LE(circle.Columns.rbegin()->first, 200);
}

TEST(Tracing, AnotherKeyIsThrownAwayAndTheSweepGoesOn) {
    Traced plain(Circle());
    Traced keyed(Circle(), "<busy:5>x");
    EXPECT_EQ(keyed.Pixels, plain.Pixels);
    EXPECT_THROW(keyed.pc.Pc.Kbd.ReadChar(), ScriptExhausted);
}

} // namespace
