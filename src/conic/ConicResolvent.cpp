#include "conic/ConicResolvent.h"

PencilLine PencilOf(const RationalLine& line) {
    if (line.B == 0) {
        return {Polynomial(), Polynomial(-line.C / line.A), true};
    }
    return {Polynomial(-line.A / line.B), Polynomial(-line.C / line.B), false};
}

ParametricQuadratic ResolventAlong(const ExactTerms& t, const PencilLine& line) {
    const Polynomial a(t[0]), b(t[1]), c(t[2]), d(t[3]), e(t[4]), f(t[5]);
    const Polynomial& q = line.Intercept;
    if (line.Vertical) {
        return {a * q * q + d * q + f, b * q + e, c};
    }
    const Polynomial& s = line.Slope;
    return {c * q * q + e * q + f, b * q + Polynomial(2) * c * s * q + d + e * s,
            a + b * s + c * s * s};
}

WorkingLine LineAt(const PencilLine& line, const ExactReal& t) {
    if (line.Vertical) {
        return {ExactOf(1), ExactOf(0), -ValueAt(line.Intercept, t)};
    }
    return {ValueAt(line.Slope, t), ExactOf(-1), ValueAt(line.Intercept, t)};
}

WorkingPoint PointAt(const PencilLine& line, const ExactReal& t, const ExactReal& coordinate) {
    if (line.Vertical) {
        return {ValueAt(line.Intercept, t), coordinate};
    }
    return {coordinate, ValueAt(line.Slope, t) * coordinate + ValueAt(line.Intercept, t)};
}
