#include "conic/ExactInvariants.h"

ExactMatrix ExactMatrixOf(const ExactTerms& t) {
    return {t[0], t[1] / 2, t[3] / 2, t[2], t[4] / 2, t[5]};
}

ExactInvariants InvariantsOf(const ExactTerms& terms) {
    const ExactMatrix m = ExactMatrixOf(terms);
    const Rational detA33 = m.a11 * m.a22 - m.a12 * m.a12;
    const Rational matrixDet = m.a11 * (m.a22 * m.a33 - m.a23 * m.a23) -
                               m.a12 * (m.a12 * m.a33 - m.a23 * m.a13) +
                               m.a13 * (m.a12 * m.a23 - m.a22 * m.a13);
    return {m.a11 + m.a22, detA33, matrixDet};
}

Rational DegenerateParabolaRadicand(const ExactMatrix& m) {
    if (m.a22 == 0) {
        return m.a11 * m.a33 - m.a13 * m.a13;
    }
    return m.a22 * m.a33 - m.a23 * m.a23;
}

ConicKind ClassifyExactly(const ExactTerms& terms, const ExactInvariants& invariants) {
    const ExactMatrix m = ExactMatrixOf(terms);
    const Rational& detA33 = invariants.DetA33;
    const Rational& matrixDet = invariants.MatrixDet;
    if (detA33 == 0) {
        if (m.a11 == 0 && m.a22 == 0) {
            if (m.a13 != 0 || m.a23 != 0) {
                return ConicKind::FirstDegreeLine;
            }
            return m.a33 != 0 ? ConicKind::NoSolution : ConicKind::WholePlane;
        }
        if (matrixDet != 0) {
            return ConicKind::Parabola;
        }
        const Rational radicand = DegenerateParabolaRadicand(m);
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
