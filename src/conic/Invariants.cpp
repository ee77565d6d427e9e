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

ConicKind ClassifyConic(const ConicMatrix& m, const Invariants& invariants) {
    const double detA33 = invariants.DetA33;
    const double matrixDet = invariants.MatrixDet;
    if (!std::isfinite(detA33) || !std::isfinite(matrixDet)) {
        return ConicKind::Unclassifiable;
    }
    if (detA33 == 0) {
        if (m.a11 == 0 && m.a22 == 0) {
            const LineCoeffs line = FirstDegreeLine(m);
            if (line.a != 0 || line.b != 0) {
                return ConicKind::FirstDegreeLine;
            }
            return line.c != 0 ? ConicKind::NoSolution : ConicKind::WholePlane;
        }
        if (matrixDet != 0) {
            return ConicKind::Parabola;
        }
        const double radicand = SplitDegenerateParabola(m).Radicand;
        if (radicand > 0) {
            return ConicKind::EmptySet;
        }
        return radicand == 0 ? ConicKind::DoubleLine : ConicKind::ParallelLines;
    }
    if (detA33 > 0) {
        if (m.a11 * matrixDet > 0) {
            return ConicKind::EmptySet;
        }
        if (matrixDet == 0) {
            return ConicKind::Point;
        }
        return m.a11 == m.a22 && m.a12 == 0 ? ConicKind::Circle : ConicKind::Ellipse;
    }
    return matrixDet == 0 ? ConicKind::IntersectingLines : ConicKind::Hyperbola;
}
