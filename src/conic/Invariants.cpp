#include "conic/Invariants.h"

#include "conic/ParabolaGeometry.h"

#include <cmath>

namespace {

double ZeroedBelowTolerance(double v) {
    return std::fabs(v) < EPS_ZERO ? 0.0 : v;
}

} // namespace

Invariants ComputeInvariants(const ConicMatrix& m) {
    // Evaluated in this order on purpose: the rounding decides what EPS_ZERO zeroes.
    const double detA33 = m.a11 * m.a22 - m.a12 * m.a21;
    const double matrixDet =
        (((((m.a11 * m.a22) * m.a33 + (m.a12 * m.a23) * m.a31) + (m.a13 * m.a21) * m.a32) -
          (m.a13 * m.a22) * m.a31) -
         (m.a11 * m.a23) * m.a32) -
        (m.a12 * m.a21) * m.a33;
    return {ZeroedBelowTolerance(detA33), ZeroedBelowTolerance(matrixDet)};
}

PlanePoint ComputeCentre(const ConicMatrix& m, double detA33) {
    return {(m.a12 * m.a23 - m.a13 * m.a22) / detA33, (m.a12 * m.a13 - m.a11 * m.a23) / detA33};
}

ConicKind KindOf(const KindTests& t) {
    if (t.DetA33 == 0) {
        if (t.NoSquares) {
            if (t.FirstDegree) {
                return ConicKind::FirstDegreeLine;
            }
            return t.Constant ? ConicKind::NoSolution : ConicKind::WholePlane;
        }
        if (t.MatrixDet != 0) {
            return ConicKind::Parabola;
        }
        if (t.Radicand > 0) {
            return ConicKind::EmptySet;
        }
        return t.Radicand == 0 ? ConicKind::DoubleLine : ConicKind::ParallelLines;
    }
    if (t.DetA33 > 0) {
        if (t.A11TimesMatrixDet > 0) {
            return ConicKind::EmptySet;
        }
        if (t.MatrixDet == 0) {
            return ConicKind::Point;
        }
        return t.CircleShape ? ConicKind::Circle : ConicKind::Ellipse;
    }
    return t.MatrixDet == 0 ? ConicKind::IntersectingLines : ConicKind::Hyperbola;
}

ConicKind ClassifyConic(const ConicMatrix& m, const Invariants& invariants) {
    const double detA33 = invariants.DetA33;
    const double matrixDet = invariants.MatrixDet;
    if (!std::isfinite(detA33) || !std::isfinite(matrixDet)) {
        return ConicKind::Unclassifiable;
    }
    auto sign = [](double v) { return (v > 0) - (v < 0); };
    const LineCoeffs line = FirstDegreeLine(m);
    KindTests tests;
    tests.DetA33 = sign(detA33);
    tests.MatrixDet = sign(matrixDet);
    tests.A11TimesMatrixDet = sign(m.a11) * tests.MatrixDet;
    tests.NoSquares = m.a11 == 0 && m.a22 == 0;
    tests.FirstDegree = line.a != 0 || line.b != 0;
    tests.Constant = line.c != 0;
    // Split only where it is defined: a degenerate parabola's square.
    if (detA33 == 0 && !tests.NoSquares && matrixDet == 0) {
        tests.Radicand = sign(SplitDegenerateParabola(m).Radicand);
    }
    tests.CircleShape = m.a11 == m.a22 && m.a12 == 0;
    return KindOf(tests);
}
