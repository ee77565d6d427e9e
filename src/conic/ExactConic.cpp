#include "conic/ExactConic.h"

ConicMatrix MatrixOf(const ExactTerms& t) {
    const double a = ToDouble(t[0]), halfB = ToDouble(t[1] / 2), c = ToDouble(t[2]);
    const double halfD = ToDouble(t[3] / 2), halfE = ToDouble(t[4] / 2), f = ToDouble(t[5]);
    return {a, halfB, halfD, halfB, c, halfE, halfD, halfE, f};
}

ExactTerms StartTerms() {
    return {1, 2, 0, 3, 4, 0};
}

Rational ValueAt(const ExactTerms& t, const Rational& x, const Rational& y) {
    return t[0] * x * x + t[1] * x * y + t[2] * y * y + t[3] * x + t[4] * y + t[5];
}

Rational ExactMatrixDet(const ExactTerms& t) {
    const Rational a11 = t[0], a12 = t[1] / 2, a13 = t[3] / 2;
    const Rational a22 = t[2], a23 = t[4] / 2, a33 = t[5];
    return a11 * (a22 * a33 - a23 * a23) - a12 * (a12 * a33 - a23 * a13) +
           a13 * (a12 * a23 - a22 * a13);
}

Rational ExactDetA33(const ExactTerms& t) {
    return t[0] * t[2] - t[1] * t[1] / 4;
}

bool IsParabola(const ExactTerms& t) {
    return ExactDetA33(t) == 0 && ExactMatrixDet(t) != 0;
}

ExactTerms ExactTermsOf(const ConicMatrix& m) {
    // A double converts to a rational exactly, and doubling it is exact too.
    return {Rational(m.a11),     Rational(m.a12) * 2, Rational(m.a22),
            Rational(m.a13) * 2, Rational(m.a23) * 2, Rational(m.a33)};
}
