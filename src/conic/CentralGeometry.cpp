#include "conic/CentralGeometry.h"

#include "conic/LineText.h"

#include <algorithm>
#include <cmath>

namespace {

// Not negative in exact arithmetic; rounding may take it just below 0.
double RootOfNonNegative(double radicand) {
    return std::sqrt(std::max(radicand, 0.0));
}

// A direction (p, q) of the plane, not normalised.
struct Direction {
    double P, Q;
};

} // namespace

QuadraticEigenvalues EigenvaluesOf(const ConicMatrix& m, double detA33) {
    const double s = m.a11 + m.a22;
    const double fourDet = 4 * detA33;
    const double r = RootOfNonNegative(s * s - fourDet);
    return {(s - r) / 2, (s + r) / 2};
}

LinePair ConicAxes(const ConicMatrix& m, double detA33, PlanePoint centre) {
    if (m.a12 == 0) {
        return {{1, 0, PlainZero(-centre.X)}, {0, 1, PlainZero(-centre.Y)}};
    }
    // The line through the centre along the eigenvector (a12, lambda - a11).
    auto axisOf = [&](double lambda) {
        const double slope = (lambda - m.a11) / m.a12;
        const double intercept = ((m.a11 - lambda) / m.a12) * centre.X + centre.Y;
        return LineCoeffs{PlainZero(slope), -1, PlainZero(intercept)};
    };
    const QuadraticEigenvalues lambda = EigenvaluesOf(m, detA33);
    return {axisOf(lambda.Smaller), axisOf(lambda.Larger)};
}

double CircleRadiusOf(const ConicMatrix& m, PlanePoint centre) {
    const double ratio = m.a33 / m.a11;
    return RootOfNonNegative((centre.X * centre.X + centre.Y * centre.Y) - ratio);
}

LinePair AsymptoteLines(const ConicMatrix& m, double detA33, PlanePoint centre) {
    // The polar of the point at infinity (p, q, 0), divided by -(a12 p + a22 q).
    auto lineOf = [&](Direction d) {
        const double denominator = m.a12 * d.P + m.a22 * d.Q;
        const double slopeTerm = m.a11 * d.P + m.a12 * d.Q;
        const double constantTerm = m.a13 * d.P + m.a23 * d.Q;
        return LineCoeffs{PlainZero(-slopeTerm / denominator), -1,
                          PlainZero(-constantTerm / denominator)};
    };
    if (m.a22 == 0) {
        // The direction (0, 1) is vertical: its line is x = CentreX.
        return {lineOf({-2 * m.a12, m.a11}), {1, 0, PlainZero(-centre.X)}};
    }
    if (m.a11 == 0) {
        return {lineOf({m.a22, -2 * m.a12}), lineOf({1, 0})};
    }
    const double r = std::sqrt(-detA33);
    return {lineOf({-m.a12 + r, m.a11}), lineOf({-m.a12 - r, m.a11})};
}
