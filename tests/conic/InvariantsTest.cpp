#include "conic/Invariants.h"

#include "support/ConicCoefficients.h"

#include <gtest/gtest.h>

namespace {

struct KindCase {
    const char* Equation;
    ConicMatrix Matrix;
    ConicKind Kind;
};

TEST(ClassifyConic, FollowsTheFixedSequenceOfTests) {
    const KindCase cases[] = {
        {"x^2 + 2xy + 3x + 4y", ConicMatrix{}, ConicKind::Hyperbola},
        {"x^2 - y^2 - 1", Conic(1, 0, -1, 0, 0, -1), ConicKind::Hyperbola},
        {"x^2 - y^2", Conic(1, 0, -1, 0, 0, 0), ConicKind::IntersectingLines},
        {"2xy - 2", Conic(0, 2, 0, 0, 0, -2), ConicKind::Hyperbola},
        {"x^2 + y^2 = 0: the point test comes first", Conic(1, 0, 1, 0, 0, 0), ConicKind::Point},
        {"x^2 + y^2 + 1", Conic(1, 0, 1, 0, 0, 1), ConicKind::EmptySet},
        {"-x^2 - y^2 - 1", Conic(-1, 0, -1, 0, 0, -1), ConicKind::EmptySet},
        {"x^2 + y^2 - 4", Conic(1, 0, 1, 0, 0, -4), ConicKind::Circle},
        {"x^2 + 1.0000001 y^2 - 1: no tolerance", Conic(1, 0, 1.0000001, 0, 0, -1),
         ConicKind::Ellipse},
        {"x^2 + 4y^2 - 4", Conic(1, 0, 4, 0, 0, -4), ConicKind::Ellipse},
        {"x^2 - y", Conic(1, 0, 0, 0, -1, 0), ConicKind::Parabola},
        {"y^2 - 2y - x", Conic(0, 0, 1, -1, -2, 0), ConicKind::Parabola},
        {"x^2 - 1", Conic(1, 0, 0, 0, 0, -1), ConicKind::ParallelLines},
        {"x^2", Conic(1, 0, 0, 0, 0, 0), ConicKind::DoubleLine},
        {"y^2 + 1", Conic(0, 0, 1, 0, 0, 1), ConicKind::EmptySet},
        {"x^2 + y^2 (1 + 5e-11) + 2xy: DetA33 zeroed", Conic(1, 2, 1.00000000005, 0, 0, -1),
         ConicKind::ParallelLines},
        {"2x + 4y - 2", Conic(0, 0, 0, 2, 4, -2), ConicKind::FirstDegreeLine},
        {"2e-6 xy + 2x: xy below the tolerance", Conic(0, 2e-6, 0, 2, 0, 0),
         ConicKind::FirstDegreeLine},
        {"5", Conic(0, 0, 0, 0, 0, 5), ConicKind::NoSolution},
        {"0", Conic(0, 0, 0, 0, 0, 0), ConicKind::WholePlane},
        {"1e200 x^2 + 1e200 y^2", Conic(1e200, 0, 1e200, 0, 0, -1), ConicKind::Unclassifiable},
    };
    for (const KindCase& c : cases) {
        EXPECT_EQ(ClassifyConic(c.Matrix, ComputeInvariants(c.Matrix)), c.Kind) << c.Equation;
    }
}

TEST(ComputeInvariants, ZeroesMagnitudesBelowTheTolerance) {
    const Invariants startUp = ComputeInvariants(ConicMatrix{});
    EXPECT_EQ(startUp.DetA33, -1);
    EXPECT_EQ(startUp.MatrixDet, 2);
    const PlanePoint centre = ComputeCentre(ConicMatrix{}, startUp.DetA33);
    EXPECT_EQ(centre.X, -2);
    EXPECT_EQ(centre.Y, 0.5);

    const Invariants nearlyParabolic = ComputeInvariants(Conic(1, 2, 1.00000000005, 0, 0, 0));
    EXPECT_EQ(nearlyParabolic.DetA33, 0);
    EXPECT_EQ(nearlyParabolic.MatrixDet, 0);

    // Both just above the tolerance stay as they are.
    const Invariants small = ComputeInvariants(Conic(1, 2, 1.0000000002, 0, 0, 1));
    EXPECT_NE(small.DetA33, 0);
    EXPECT_NE(small.MatrixDet, 0);
}

} // namespace
