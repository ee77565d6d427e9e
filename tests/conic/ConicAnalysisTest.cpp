#include "conic/ConicAnalysis.h"

#include "conic/LineText.h"
#include "support/ConicCoefficients.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

std::string ReducedText(const AnalysisResults& a) {
    return a.Reduced ? ReducedEquationText(*a.Reduced) : std::string();
}

constexpr double NEAR = 1e-9;

// The conic A X^2 + C Y^2 + D X + F = 0 in coordinates whose X axis makes `degrees` with
// the x axis and whose origin is `origin`: the matrix T' L T, T taking (x, y, 1) to
// (X, Y, 1).
ConicMatrix ConicFromOwnAxes(double A, double C, double D, double F, double degrees,
                             PlanePoint origin) {
    const double t = degrees * std::numbers::pi / 180;
    const double c = std::cos(t);
    const double s = std::sin(t);
    const double T[3][3] = {
        {c, s, -(c * origin.X + s * origin.Y)}, {-s, c, s * origin.X - c * origin.Y}, {0, 0, 1}};
    const double L[3][3] = {{A, 0, D / 2}, {0, C, 0}, {D / 2, 0, F}};
    double W[3][3] = {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                for (int l = 0; l < 3; ++l) {
                    W[i][j] += T[k][i] * L[k][l] * T[l][j];
                }
            }
        }
    }
    const double a12 = (W[0][1] + W[1][0]) / 2;
    const double a13 = (W[0][2] + W[2][0]) / 2;
    const double a23 = (W[1][2] + W[2][1]) / 2;
    return {W[0][0], a12, a13, a12, W[1][1], a23, a13, a23, W[2][2]};
}

double ValueAt(const ConicMatrix& m, PlanePoint p) {
    return m.a11 * p.X * p.X + 2 * m.a12 * p.X * p.Y + m.a22 * p.Y * p.Y + 2 * m.a13 * p.X +
           2 * m.a23 * p.Y + m.a33;
}

double Distance(PlanePoint p, PlanePoint q) {
    return std::hypot(p.X - q.X, p.Y - q.Y);
}

double DistanceToLine(PlanePoint p, LineCoeffs line) {
    return std::fabs(line.a * p.X + line.b * p.Y + line.c) / std::hypot(line.a, line.b);
}

// Points of the curve found without the elements: for each x, the real roots in y, away from
// the vertical tangents where they lose half their digits.
std::vector<PlanePoint> PointsOnCurve(const ConicMatrix& m) {
    std::vector<PlanePoint> points;
    for (double x = -20; x <= 20; x += 0.25) {
        const double a = m.a22;
        const double b = 2 * (m.a12 * x + m.a23);
        const double c = m.a11 * x * x + 2 * m.a13 * x + m.a33;
        if (a == 0) {
            if (b != 0) {
                points.push_back({x, -c / b});
            }
            continue;
        }
        const double discriminant = b * b - 4 * a * c;
        if (discriminant <= 1e-3 * (b * b + std::fabs(4 * a * c))) {
            continue;
        }
        const double root = std::sqrt(discriminant);
        points.push_back({x, (-b + root) / (2 * a)});
        points.push_back({x, (-b - root) / (2 * a)});
    }
    return points;
}

// The focus definitions on points of the curve: the sum or difference of the distances
// from the foci, and the distance from each focus e times that from its directrix.
void ExpectFocusDefinitions(const ConicMatrix& m, const AnalysisResults& e, const char* label) {
    const std::vector<PlanePoint> points = PointsOnCurve(m);
    ASSERT_GE(points.size(), 8u) << label;
    ASSERT_EQ(e.Foci.size(), e.Directrices.size()) << label;
    for (const PlanePoint& point : points) {
        const double scale = 1 + Distance(point, e.Foci[0]);
        if (e.Kind == ConicKind::Ellipse) {
            EXPECT_NEAR(Distance(point, e.Foci[0]) + Distance(point, e.Foci[1]), 2 * *e.SemiAxisA,
                        NEAR * scale)
                << label;
        } else if (e.Kind == ConicKind::Hyperbola) {
            EXPECT_NEAR(std::fabs(Distance(point, e.Foci[0]) - Distance(point, e.Foci[1])),
                        2 * *e.SemiAxisA, NEAR * scale)
                << label;
        }
        for (std::size_t i = 0; i < e.Foci.size(); ++i) {
            EXPECT_NEAR(Distance(point, e.Foci[i]),
                        *e.Eccentricity * DistanceToLine(point, e.Directrices[i]), NEAR * scale)
                << label << ", focus " << i;
        }
    }
}

void ExpectOnCurve(const ConicMatrix& m, PlanePoint p, const char* label) {
    EXPECT_NEAR(ValueAt(m, p), 0, NEAR * (1 + p.X * p.X + p.Y * p.Y)) << label;
}

void ExpectPoint(PlanePoint actual, PlanePoint expected, const char* label) {
    EXPECT_EQ(actual.X, expected.X) << label;
    EXPECT_EQ(actual.Y, expected.Y) << label;
}

struct AxisParallelCentralCase {
    const char* Equation;
    ConicMatrix Matrix;
    ConicKind Kind;
    PlanePoint Centre;
    double ASquare, BSquare;
    bool MajorAlongY;
    const char* Reduced;
    bool Equilateral;
};

TEST(AnalyseMatrix, AxisParallelEllipsesAndHyperbolasHaveTheirClosedFormsExactly) {
    const AxisParallelCentralCase cases[] = {
        {"4x^2 + 9y^2 - 36",
         Conic(4, 0, 9, 0, 0, -36),
         ConicKind::Ellipse,
         {0, 0},
         9,
         4,
         false,
         "X²/9 + Y²/4 = 1",
         false},
        {"(x-1)^2/4 + (y+2)^2/16 = 1",
         Conic(16, 0, 4, -32, 16, -32),
         ConicKind::Ellipse,
         {1, -2},
         16,
         4,
         true,
         "X²/16 + Y²/4 = 1",
         false},
        {"-x^2 - 4y^2 + 4: the signs reversed",
         Conic(-1, 0, -4, 0, 0, 4),
         ConicKind::Ellipse,
         {0, 0},
         4,
         1,
         false,
         "X²/4 + Y² = 1",
         false},
        {"(x-2)^2/9 - (y-3)^2/16 = 1",
         Conic(16, 0, -9, -64, 54, -161),
         ConicKind::Hyperbola,
         {2, 3},
         9,
         16,
         false,
         "X²/9 - Y²/16 = 1",
         false},
        {"y^2/4 - x^2/5 = 1: transverse along y",
         Conic(-4, 0, 5, 0, 0, -20),
         ConicKind::Hyperbola,
         {0, 0},
         4,
         5,
         true,
         "X²/4 - Y²/5 = 1",
         false},
        {"x^2 - y^2 - 1",
         Conic(1, 0, -1, 0, 0, -1),
         ConicKind::Hyperbola,
         {0, 0},
         1,
         1,
         false,
         "X² - Y² = 1",
         true},
        {"x^2 - y^2 + 2x + 4: equilateral along y",
         Conic(1, 0, -1, 2, 0, 4),
         ConicKind::Hyperbola,
         {-1, 0},
         3,
         3,
         true,
         "X²/3 - Y²/3 = 1",
         true},
    };
    for (const AxisParallelCentralCase& c : cases) {
        const AnalysisResults e = AnalyseMatrix(c.Matrix);
        const bool hyperbola = c.Kind == ConicKind::Hyperbola;
        ASSERT_EQ(e.Kind, c.Kind) << c.Equation;
        ASSERT_TRUE(e.Centre()) << c.Equation;
        ExpectPoint(*e.Centre(), c.Centre, c.Equation);
        const double a = std::sqrt(c.ASquare);
        const double b = std::sqrt(c.BSquare);
        const double focal = std::sqrt(hyperbola ? c.ASquare + c.BSquare : c.ASquare - c.BSquare);
        EXPECT_DOUBLE_EQ(*e.SemiAxisA, a) << c.Equation;
        EXPECT_DOUBLE_EQ(*e.SemiAxisB, b) << c.Equation;
        EXPECT_DOUBLE_EQ(*e.FocalDistance, focal) << c.Equation;
        EXPECT_DOUBLE_EQ(*e.Eccentricity, focal / a) << c.Equation;
        EXPECT_EQ(*e.RotationDegrees, c.MajorAlongY ? 90 : 0) << c.Equation;
        EXPECT_EQ(ReducedText(e), c.Reduced) << c.Equation;
        EXPECT_EQ(e.Equilateral, c.Equilateral) << c.Equation;

        // Along the major axis the other coordinate is the centre's, to the last bit.
        auto alongMajor = [&](double d) {
            return c.MajorAlongY ? PlanePoint{c.Centre.X, c.Centre.Y + d}
                                 : PlanePoint{c.Centre.X + d, c.Centre.Y};
        };
        ASSERT_EQ(e.Foci.size(), 2u) << c.Equation;
        ExpectPoint(e.Foci[0], alongMajor(focal), c.Equation);
        ExpectPoint(e.Foci[1], alongMajor(-focal), c.Equation);
        ASSERT_EQ(e.Vertices.size(), hyperbola ? 2u : 4u) << c.Equation;
        ExpectPoint(e.Vertices[0], alongMajor(a), c.Equation);
        ExpectPoint(e.Vertices[1], alongMajor(-a), c.Equation);
        if (!hyperbola) {
            const PlanePoint minor = c.MajorAlongY ? PlanePoint{c.Centre.X + b, c.Centre.Y}
                                                   : PlanePoint{c.Centre.X, c.Centre.Y + b};
            ExpectPoint(e.Vertices[2], minor, c.Equation);
        }

        // The major axis first, then the directrices across it, each nearer its own focus.
        ASSERT_EQ(e.Axes.size(), 2u) << c.Equation;
        EXPECT_EQ(c.MajorAlongY ? e.Axes[0].b : e.Axes[0].a, 0) << c.Equation;
        ASSERT_EQ(e.Directrices.size(), 2u) << c.Equation;
        const double directrix = c.ASquare / focal;
        for (int i = 0; i < 2; ++i) {
            const LineCoeffs line = e.Directrices[i];
            const double offset = i == 0 ? directrix : -directrix;
            EXPECT_EQ(c.MajorAlongY ? line.a : line.b, 0) << c.Equation;
            const std::string expected = c.MajorAlongY ? "y = " : "x = ";
            EXPECT_EQ(LineEquationText(line).substr(0, 4), expected) << c.Equation;
            const PlanePoint crossing = alongMajor(offset);
            EXPECT_NEAR(DistanceToLine(crossing, line), 0, NEAR) << c.Equation;
            EXPECT_LT(DistanceToLine(e.Foci[i], line), DistanceToLine(e.Foci[1 - i], line))
                << c.Equation;
        }
        EXPECT_EQ(e.Asymptotes.size(), hyperbola ? 2u : 0u) << c.Equation;
        EXPECT_TRUE(e.Lines.empty()) << c.Equation;
    }
}

struct RotatedCentralCase {
    const char* Equation;
    ConicMatrix Matrix;
    ConicKind Kind;
    PlanePoint Centre;
    double ASquare, BSquare;
    double Rotation;
    const char* Reduced;
    bool Equilateral;
};

TEST(AnalyseMatrix, RotatedEllipsesAndHyperbolasMeetTheFocusDefinitions) {
    const RotatedCentralCase cases[] = {
        {"X^2/9 + Y^2/4 = 1 turned 30 degrees",
         ConicFromOwnAxes(4, 9, 0, -36, 30, {1, -2}),
         ConicKind::Ellipse,
         {1, -2},
         9,
         4,
         30,
         "X²/9 + Y²/4 = 1",
         false},
        {"X^2/2 + Y^2/5 = 1 turned -20: major 70",
         ConicFromOwnAxes(5, 2, 0, -10, -20, {-3, 0.5}),
         ConicKind::Ellipse,
         {-3, 0.5},
         5,
         2,
         70,
         "X²/5 + Y²/2 = 1",
         false},
        {"the same scaled by -3, turned 60: major 150 is -30",
         ConicFromOwnAxes(-15, -6, 0, 30, 60, {4, 4}),
         ConicKind::Ellipse,
         {4, 4},
         5,
         2,
         -30,
         "X²/5 + Y²/2 = 1",
         false},
        {"2x^2 + 2xy + 2y^2 - 3",
         Conic(2, 2, 2, 0, 0, -3),
         ConicKind::Ellipse,
         {0, 0},
         3,
         1,
         -45,
         "X²/3 + Y² = 1",
         false},
        {"X^2/4 - Y^2 = 1 turned 45",
         ConicFromOwnAxes(1, -4, 0, -4, 45, {0, 0}),
         ConicKind::Hyperbola,
         {0, 0},
         4,
         1,
         45,
         "X²/4 - Y² = 1",
         false},
        {"Y^2/2 - X^2/3 = 1 turned 10: transverse 100 is -80",
         ConicFromOwnAxes(-2, 3, 0, -6, 10, {2, 1}),
         ConicKind::Hyperbola,
         {2, 1},
         2,
         3,
         -80,
         "X²/2 - Y²/3 = 1",
         false},
        {"2xy - 2",
         Conic(0, 2, 0, 0, 0, -2),
         ConicKind::Hyperbola,
         {0, 0},
         2,
         2,
         45,
         "X²/2 - Y²/2 = 1",
         true},
        {"x^2 + 2xy + 3x + 4y, the start conic",
         ConicMatrix{},
         ConicKind::Hyperbola,
         {-2, 0.5},
         4 / (1 + std::sqrt(5.0)),
         4 / (std::sqrt(5.0) - 1),
         std::atan((std::sqrt(5.0) - 1) / 2) * 180 / std::numbers::pi,
         "X²/1.2360679775 - Y²/3.2360679775 = 1",
         false},
    };
    for (const RotatedCentralCase& c : cases) {
        const AnalysisResults e = AnalyseMatrix(c.Matrix);
        ASSERT_EQ(e.Kind, c.Kind) << c.Equation;
        EXPECT_NEAR(e.Centre()->X, c.Centre.X, NEAR) << c.Equation;
        EXPECT_NEAR(e.Centre()->Y, c.Centre.Y, NEAR) << c.Equation;
        EXPECT_NEAR(*e.SemiAxisA, std::sqrt(c.ASquare), NEAR) << c.Equation;
        EXPECT_NEAR(*e.SemiAxisB, std::sqrt(c.BSquare), NEAR) << c.Equation;
        EXPECT_NEAR(*e.RotationDegrees, c.Rotation, NEAR) << c.Equation;
        EXPECT_EQ(ReducedText(e), c.Reduced) << c.Equation;
        EXPECT_EQ(e.Equilateral, c.Equilateral) << c.Equation;
        ExpectFocusDefinitions(c.Matrix, e, c.Equation);
        for (const PlanePoint& vertex : e.Vertices) {
            ExpectOnCurve(c.Matrix, vertex, c.Equation);
        }
        ASSERT_EQ(e.Vertices.size(), c.Kind == ConicKind::Ellipse ? 4u : 2u) << c.Equation;
        EXPECT_NEAR(Distance(e.Vertices[0], *e.Centre()), *e.SemiAxisA, NEAR) << c.Equation;
        // The major or transverse axis, listed first, carries the foci.
        for (const PlanePoint& focus : e.Foci) {
            EXPECT_NEAR(DistanceToLine(focus, e.Axes[0]), 0, NEAR) << c.Equation;
        }
    }
}

struct AxisParallelParabolaCase {
    const char* Equation;
    ConicMatrix Matrix;
    PlanePoint Vertex, Focus;
    double Parameter;
    double Rotation;
    const char* Directrix;
    const char* Reduced;
};

TEST(AnalyseMatrix, AxisParallelParabolasOpenEachWayWithExactElements) {
    // y = k (x - h)^2 + v has its focus at 1 / (4k) from the vertex and p = 1 / (2 |k|);
    // likewise x = k (y - v)^2 + h.
    const AxisParallelParabolaCase cases[] = {
        {"y = x^2: up",
         Conic(1, 0, 0, 0, -1, 0),
         {0, 0},
         {0, 0.25},
         0.5,
         90,
         "y = -0.25",
         "Y² = X"},
        {"y = -2(x-1)^2 + 3: down",
         Conic(2, 0, 0, -4, 1, -1),
         {1, 3},
         {1, 2.875},
         0.25,
         -90,
         "y = 3.125",
         "Y² = 0.5X"},
        {"x = (y-1)^2 - 1: right",
         Conic(0, 0, 1, -1, -2, 0),
         {-1, 1},
         {-0.75, 1},
         0.5,
         0,
         "x = -1.25",
         "Y² = X"},
        {"x = -y^2/4 + 2: left",
         Conic(0, 0, 1, 4, 0, -8),
         {2, 0},
         {1, 0},
         2,
         180,
         "x = 3",
         "Y² = 4X"},
        {"-x^2 + 4y + 8: up, signs reversed",
         Conic(-1, 0, 0, 0, 4, 8),
         {0, -2},
         {0, -1},
         2,
         90,
         "y = -3",
         "Y² = 4X"},
    };
    for (const AxisParallelParabolaCase& c : cases) {
        const AnalysisResults e = AnalyseMatrix(c.Matrix);
        ASSERT_EQ(e.Kind, ConicKind::Parabola) << c.Equation;
        EXPECT_FALSE(e.Centre()) << c.Equation;
        ExpectPoint(*e.Vertex, c.Vertex, c.Equation);
        ASSERT_EQ(e.Foci.size(), 1u) << c.Equation;
        ExpectPoint(e.Foci[0], c.Focus, c.Equation);
        EXPECT_EQ(*e.Parameter, c.Parameter) << c.Equation;
        EXPECT_EQ(*e.Eccentricity, 1) << c.Equation;
        EXPECT_EQ(*e.RotationDegrees, c.Rotation) << c.Equation;
        ASSERT_EQ(e.Directrices.size(), 1u) << c.Equation;
        EXPECT_EQ(LineEquationText(e.Directrices[0]), c.Directrix) << c.Equation;
        EXPECT_EQ(ReducedText(e), c.Reduced) << c.Equation;
        ASSERT_EQ(e.Vertices.size(), 1u) << c.Equation;
        ExpectPoint(e.Vertices[0], c.Vertex, c.Equation);
        ASSERT_EQ(e.Axes.size(), 1u) << c.Equation;
        EXPECT_EQ(DistanceToLine(c.Focus, e.Axes[0]), 0) << c.Equation;
        EXPECT_FALSE(e.SemiAxisA || e.FocalDistance || e.Radius()) << c.Equation;
    }
}

struct RotatedParabolaCase {
    double Parameter;
    double Degrees;
    PlanePoint Vertex;
    double Scale;
    const char* Reduced;
};

TEST(AnalyseMatrix, RotatedParabolasPointIntoTheCurveAndMeetTheFocusDefinition) {
    // Y^2 = 2 p X in axes turned by Degrees about the vertex: the focus is at p / 2 along X.
    const RotatedParabolaCase cases[] = {
        {0.5, 30, {1, 2}, 1, "Y² = X"},         {1.5, 135, {-2, 0}, 1, "Y² = 3X"},
        {0.25, -120, {0, -1}, -2, "Y² = 0.5X"}, {2, -45, {3, 3}, 0.5, "Y² = 4X"},
        {1, 179, {0, 0}, 1, "Y² = 2X"},
    };
    for (const RotatedParabolaCase& c : cases) {
        const std::string label =
            "p " + std::to_string(c.Parameter) + " at " + std::to_string(c.Degrees) + " degrees";
        const ConicMatrix m =
            ConicFromOwnAxes(0, c.Scale, -2 * c.Parameter * c.Scale, 0, c.Degrees, c.Vertex);
        const AnalysisResults e = AnalyseMatrix(m);
        ASSERT_EQ(e.Kind, ConicKind::Parabola) << label;
        EXPECT_NEAR(e.Vertex->X, c.Vertex.X, NEAR) << label;
        EXPECT_NEAR(e.Vertex->Y, c.Vertex.Y, NEAR) << label;
        EXPECT_NEAR(*e.Parameter, c.Parameter, NEAR) << label;
        EXPECT_NEAR(*e.RotationDegrees, c.Degrees, NEAR) << label;
        const double t = c.Degrees * std::numbers::pi / 180;
        EXPECT_NEAR(e.Foci[0].X, c.Vertex.X + c.Parameter / 2 * std::cos(t), NEAR) << label;
        EXPECT_NEAR(e.Foci[0].Y, c.Vertex.Y + c.Parameter / 2 * std::sin(t), NEAR) << label;
        EXPECT_EQ(ReducedText(e), c.Reduced) << label;
        ExpectFocusDefinitions(m, e, label.c_str());
    }
}

TEST(AnalyseMatrix, ACircleHasItsCentreForOnlyFocusAndNoDirectrix) {
    struct CircleCase {
        const char* Equation;
        ConicMatrix Matrix;
        PlanePoint Centre;
        double Radius;
        const char* Reduced;
    };
    const CircleCase cases[] = {
        {"x^2 + y^2 - 4", Conic(1, 0, 1, 0, 0, -4), {0, 0}, 2, "X² + Y² = 4"},
        {"2((x-1)^2 + (y+2)^2 - 9)", Conic(2, 0, 2, -4, 8, -8), {1, -2}, 3, "X² + Y² = 9"},
        {"-x^2 - y^2 + 2", Conic(-1, 0, -1, 0, 0, 2), {0, 0}, std::sqrt(2.0), "X² + Y² = 2"},
    };
    for (const CircleCase& c : cases) {
        const AnalysisResults e = AnalyseMatrix(c.Matrix);
        ASSERT_EQ(e.Kind, ConicKind::Circle) << c.Equation;
        ExpectPoint(*e.Centre(), c.Centre, c.Equation);
        EXPECT_DOUBLE_EQ(*e.Radius(), c.Radius) << c.Equation;
        EXPECT_DOUBLE_EQ(*e.SemiAxisA, c.Radius) << c.Equation;
        EXPECT_DOUBLE_EQ(*e.SemiAxisB, c.Radius) << c.Equation;
        EXPECT_EQ(*e.FocalDistance, 0) << c.Equation;
        EXPECT_EQ(*e.Eccentricity, 0) << c.Equation;
        EXPECT_EQ(*e.RotationDegrees, 0) << c.Equation;
        ASSERT_EQ(e.Foci.size(), 1u) << c.Equation;
        ExpectPoint(e.Foci[0], c.Centre, c.Equation);
        EXPECT_TRUE(e.Vertices.empty() && e.Directrices.empty() && e.Axes.empty()) << c.Equation;
        EXPECT_EQ(ReducedText(e), c.Reduced) << c.Equation;
    }
}

TEST(AnalyseMatrix, DegenerateAndFirstDegreeKindsHaveNoFociButTheirLines) {
    struct DegenerateCase {
        const char* Equation;
        ConicMatrix Matrix;
        ConicKind Kind;
        bool HasCentre;
        std::size_t LineCount;
    };
    const DegenerateCase cases[] = {
        {"x^2 + y^2 + 1", Conic(1, 0, 1, 0, 0, 1), ConicKind::EmptySet, true, 0},
        {"y^2 + 1", Conic(0, 0, 1, 0, 0, 1), ConicKind::EmptySet, false, 0},
        {"(x-1)^2 + (y-2)^2", Conic(1, 0, 1, -2, -4, 5), ConicKind::Point, true, 0},
        {"(x-1)^2", Conic(1, 0, 0, -2, 0, 1), ConicKind::DoubleLine, false, 1},
        {"(x + 2y - 1)^2", Conic(1, 4, 4, -2, -4, 1), ConicKind::DoubleLine, false, 1},
        {"x^2 + 2xy + y^2 - 1", Conic(1, 2, 1, 0, 0, -1), ConicKind::ParallelLines, false, 2},
        {"x^2 - y^2", Conic(1, 0, -1, 0, 0, 0), ConicKind::IntersectingLines, true, 2},
        {"(x - y + 1)(2x + y - 3)", Conic(2, -1, -1, -1, 4, -3), ConicKind::IntersectingLines, true,
         2},
        {"2x + 4y - 2", Conic(0, 0, 0, 2, 4, -2), ConicKind::FirstDegreeLine, false, 1},
        {"5", Conic(0, 0, 0, 0, 0, 5), ConicKind::NoSolution, false, 0},
        {"0", Conic(0, 0, 0, 0, 0, 0), ConicKind::WholePlane, false, 0},
        {"1e200 x^2 + 1e200 y^2 - 1", Conic(1e200, 0, 1e200, 0, 0, -1), ConicKind::Unclassifiable,
         false, 0},
    };
    for (const DegenerateCase& c : cases) {
        const AnalysisResults e = AnalyseMatrix(c.Matrix);
        ASSERT_EQ(e.Kind, c.Kind) << c.Equation;
        EXPECT_EQ(e.Centre().has_value(), c.HasCentre) << c.Equation;
        EXPECT_TRUE(e.Foci.empty() && e.Vertices.empty() && e.Directrices.empty() &&
                    e.Axes.empty() && e.Asymptotes.empty())
            << c.Equation;
        EXPECT_FALSE(e.Eccentricity || e.RotationDegrees || e.SemiAxisA || e.Parameter ||
                     e.Vertex || e.Radius())
            << c.Equation;
        EXPECT_TRUE(ReducedText(e).empty()) << c.Equation;
        ASSERT_EQ(e.Lines.size(), c.LineCount) << c.Equation;
        // Each line lies on the conic: two of its points satisfy the equation.
        for (const LineCoeffs& line : e.Lines) {
            const double norm = line.a * line.a + line.b * line.b;
            const PlanePoint foot{-line.a * line.c / norm, -line.b * line.c / norm};
            for (double t : {0.0, 3.0}) {
                ExpectOnCurve(c.Matrix, {foot.X - t * line.b, foot.Y + t * line.a}, c.Equation);
            }
        }
    }
    const AnalysisResults point = AnalyseMatrix(Conic(1, 0, 1, -2, -4, 5));
    ExpectPoint(*point.Centre(), {1, 2}, "the point");
}

TEST(AnalyseMatrix, FollowsTheProgramsToleranceAtItsEdge) {
    // a^2 - b^2 of x^2 - (1 + d) y^2 - 1 is about d.
    EXPECT_TRUE(AnalyseMatrix(Conic(1, 0, -(1 + 5e-11), 0, 0, -1)).Equilateral);
    EXPECT_FALSE(AnalyseMatrix(Conic(1, 0, -(1 + 2e-10), 0, 0, -1)).Equilateral);

    // DetA33 zeroed: the program takes it as the parabola x^2 + y = 0.
    const AnalysisResults parabola = AnalyseMatrix(Conic(1, 0, 1e-11, 0, 1, 0));
    ASSERT_EQ(parabola.Kind, ConicKind::Parabola);
    ExpectPoint(*parabola.Vertex, {0, 0}, "nearly x^2 + y");
    ExpectPoint(parabola.Foci[0], {0, -0.25}, "nearly x^2 + y");
    EXPECT_EQ(*parabola.RotationDegrees, -90);
    EXPECT_EQ(ReducedText(parabola), "Y² = X");

    // DetA33 just above the tolerance: an ellipse, however long.
    const ConicMatrix longEllipse = Conic(1, 0, 2e-10, 0, 0, -1);
    const AnalysisResults ellipse = AnalyseMatrix(longEllipse);
    ASSERT_EQ(ellipse.Kind, ConicKind::Ellipse);
    EXPECT_EQ(*ellipse.RotationDegrees, 90);
    EXPECT_EQ(ReducedText(ellipse), "X²/5000000000 + Y² = 1");
    EXPECT_DOUBLE_EQ(*ellipse.SemiAxisA, std::sqrt(5e9));

    // An xy term just above zero turns the axes by a hair, and the foci follow.
    const ConicMatrix nearlyParallel = Conic(1, 2e-9, 4, 0, 0, -4);
    const AnalysisResults turned = AnalyseMatrix(nearlyParallel);
    ASSERT_EQ(turned.Kind, ConicKind::Ellipse);
    EXPECT_NEAR(*turned.RotationDegrees, 0, 1e-6);
    EXPECT_NE(*turned.RotationDegrees, 0);
    ExpectFocusDefinitions(nearlyParallel, turned, "x^2 + 2e-9 xy + 4y^2 - 4");
}

TEST(AnalyseMatrix, ValuesBeyondTheRealsStaySoAndShowAsUndetermined) {
    // Finite invariants, semi-axes beyond the largest double.
    const AnalysisResults e = AnalyseMatrix(Conic(1e-5, 0, 2e-5, 0, 0, -1e304));
    ASSERT_EQ(e.Kind, ConicKind::Ellipse);
    EXPECT_FALSE(std::isfinite(*e.SemiAxisA));
    EXPECT_FALSE(std::isfinite(*e.Eccentricity));
    EXPECT_EQ(ReducedText(e), "X²/indefinito + Y²/indefinito = 1");
    EXPECT_EQ(e.Foci.size(), 2u);
}

} // namespace
