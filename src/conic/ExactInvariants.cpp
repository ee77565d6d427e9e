#include "conic/ExactInvariants.h"

#include "conic/Invariants.h"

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
    KindTests tests;
    tests.DetA33 = invariants.DetA33.sign();
    tests.MatrixDet = invariants.MatrixDet.sign();
    tests.A11TimesMatrixDet = m.a11.sign() * tests.MatrixDet;
    tests.NoSquares = m.a11 == 0 && m.a22 == 0;
    tests.FirstDegree = m.a13 != 0 || m.a23 != 0;
    tests.Constant = m.a33 != 0;
    tests.Radicand = DegenerateParabolaRadicand(m).sign();
    tests.CircleShape = m.a11 == m.a22 && m.a12 == 0;
    return KindOf(tests);
}
