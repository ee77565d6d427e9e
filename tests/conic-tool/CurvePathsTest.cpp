#include "conic/CurvePaths.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

double ValueAt(const ConicMatrix& m, PlanePoint p) {
    return m.a11 * p.X * p.X + 2 * m.a12 * p.X * p.Y + m.a22 * p.Y * p.Y + 2 * m.a13 * p.X +
           2 * m.a23 * p.Y + m.a33;
}

// How far a point is from the conic, to first order.
double DistanceToConic(const ConicMatrix& m, PlanePoint p) {
    const double gx = 2 * (m.a11 * p.X + m.a12 * p.Y + m.a13);
    const double gy = 2 * (m.a12 * p.X + m.a22 * p.Y + m.a23);
    return std::fabs(ValueAt(m, p)) / std::hypot(gx, gy);
}

bool Inside(PlanePoint p, FigureWindow w, double slack) {
    return p.X >= w.XMin - slack && p.X <= w.XMax + slack && p.Y >= w.YMin - slack &&
           p.Y <= w.YMax + slack;
}

struct TraceCase {
    const char* Equation;
    Coefficients Terms;
    FigureWindow Window;
    std::size_t Paths; // pieces inside the window
};

TEST(TraceCurve, FollowsTheConicInsideTheWindowInShortSteps) {
    const TraceCase cases[] = {
        {"rotated ellipse, whole", {1, 2, 3, -4, 0, -4}, {-5, 12, -9, 8}, 1},
        {"ellipse cut by the window into two arcs", {1, 0, 4, 0, 0, -4}, {-1, 1, -5, 5}, 2},
        {"circle far out of the window", {1, 0, 1, 0, 0, -1}, {10, 20, 10, 20}, 0},
        {"hyperbola, both branches", {1, 2, 0, 3, 4, 0}, {-6, 2, -4, 5}, 2},
        {"hyperbola with a branch left out", {1, 0, -1, 0, 0, -1}, {0, 10, -5, 5}, 1},
        {"rotated parabola", {1, 2, 1, 3, 4, 0}, {-10, 4, -4, 10}, 1},
        {"very flat parabola", {1e-6, 0, 0, 0, -1, 0}, {-3000, 3000, -1, 10}, 1},
        {"large ellipse seen close", {1, 0, 1e-6, 0, 0, -1}, {0.5, 1.5, -1, 1}, 1},
    };
    for (const TraceCase& c : cases) {
        const ConicMatrix m = MatrixOf(c.Terms);
        const AnalysisResults e = AnalyseMatrix(m);
        const double step = (c.Window.XMax - c.Window.XMin) / 800;
        const std::vector<WorldPath> paths = TraceCurve(e, c.Window, step);
        EXPECT_EQ(paths.size(), c.Paths) << c.Equation;
        for (const WorldPath& path : paths) {
            ASSERT_GE(path.size(), 2u) << c.Equation;
            for (std::size_t i = 0; i < path.size(); ++i) {
                EXPECT_LT(DistanceToConic(m, path[i]), step / 100) << c.Equation;
                EXPECT_TRUE(Inside(path[i], c.Window, step * 1e-6)) << c.Equation;
                if (i > 0) {
                    EXPECT_LE(std::hypot(path[i].X - path[i - 1].X, path[i].Y - path[i - 1].Y),
                              1.5 * step)
                        << c.Equation;
                }
            }
        }
    }
}

TEST(TraceCurve, TracesNothingForKindsWithoutACurveOrValuesBeyondTheReals) {
    // The last: a parabola only through the tolerance, its vertex at infinity.
    for (const Coefficients& terms : std::vector<Coefficients>{{1, 0, 1, 0, 0, 0},
                                                               {1, -2, 1, 0, 0, 0},
                                                               {1, 0, -1, 0, 0, 0},
                                                               {0, 0, 0, 0, 0, 0},
                                                               {1e-5, 0, 2e-5, 0, 0, -1e304},
                                                               {1, 2e-6, 0, 0, 0, 1000}}) {
        EXPECT_TRUE(TraceCurve(AnalyseMatrix(MatrixOf(terms)), {-1, 1, -1, 1}, 0.01).empty());
    }
}

TEST(ClipLine, KeepsThePartInsideTheWindow) {
    const FigureWindow w{-1, 3, -2, 2};
    const auto vertical = ClipLine({2, 0, -2}, w); // x = 1
    ASSERT_TRUE(vertical);
    EXPECT_DOUBLE_EQ(vertical->From.X, 1);
    EXPECT_DOUBLE_EQ(std::fabs(vertical->From.Y - vertical->To.Y), 4);
    const auto diagonal = ClipLine({1, -1, 0}, w); // y = x: from (-1, -1) to (2, 2)
    ASSERT_TRUE(diagonal);
    EXPECT_NEAR(std::hypot(diagonal->From.X - diagonal->To.X, diagonal->From.Y - diagonal->To.Y),
                3 * std::sqrt(2.0), 1e-12);
    EXPECT_FALSE(ClipLine({0, 1, -5}, w)); // y = 5
    EXPECT_FALSE(ClipLine({0, 0, 1}, w));
}

TEST(DefaultWindow, IsASquareAroundTheNotablePoints) {
    struct WindowCase {
        const char* Equation;
        Coefficients Terms;
        PlanePoint Middle;
        double Half;
    };
    const WindowCase cases[] = {
        {"ellipse: centre +- 2a", {1, 0, 4, -2, 0, -3}, {1, 0}, 4},
        {"hyperbola: centre +- 2 max(a, b)", {1, 0, -4, 0, 0, -1}, {0, 0}, 2},
        {"circle", {1, 0, 1, 0, -2, -3}, {0, 1}, 4},
        {"parabola: vertex +- 4p", {1, 0, 0, 0, -2, 0}, {0, 0}, 4},
        {"point", {1, 0, 1, -6, 0, 9}, {3, 0}, 5},
        {"parallel lines x = 10, x = 12", {1, 0, 0, -22, 0, 120}, {11, 0}, 5},
        {"no solutions", {0, 0, 0, 0, 0, 1}, {0, 0}, 5},
    };
    for (const WindowCase& c : cases) {
        const FigureWindow w = DefaultWindow(AnalyseMatrix(MatrixOf(c.Terms)));
        EXPECT_DOUBLE_EQ((w.XMin + w.XMax) / 2, c.Middle.X) << c.Equation;
        EXPECT_DOUBLE_EQ((w.YMin + w.YMax) / 2, c.Middle.Y) << c.Equation;
        EXPECT_DOUBLE_EQ(w.XMax - w.XMin, 2 * c.Half) << c.Equation;
        EXPECT_DOUBLE_EQ(w.YMax - w.YMin, 2 * c.Half) << c.Equation;
    }
}

TEST(WithEqualUnits, WidensTheNarrowerSide) {
    const FigureWindow wide = WithEqualUnits({0, 2, 0, 2}, 400, 200);
    EXPECT_EQ(wide.XMin, -1);
    EXPECT_EQ(wide.XMax, 3);
    EXPECT_EQ(wide.YMin, 0);
    const FigureWindow tall = WithEqualUnits({0, 2, 0, 2}, 100, 200);
    EXPECT_EQ(tall.YMin, -1);
    EXPECT_EQ(tall.YMax, 3);
    EXPECT_EQ(tall.XMax, 2);
}

} // namespace
