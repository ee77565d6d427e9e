#include "conic/ParabolaGeometry.h"

#include "conic/LineText.h"

#include <cmath>

// A quotient by 0 below only happens where DetA33 is 0 through EPS_ZERO alone; it comes
// out not finite and is shown as undetermined.

ParabolaAxisDirection AxisDirectionOf(const ConicMatrix& m) {
    if (m.a22 == 0) {
        return ParabolaAxisDirection::Vertical;
    }
    if (m.a11 == 0) {
        return ParabolaAxisDirection::Horizontal;
    }
    if (m.a12 == 0) {
        return std::fabs(m.a22) <= std::fabs(m.a11) ? ParabolaAxisDirection::Vertical
                                                    : ParabolaAxisDirection::Horizontal;
    }
    return ParabolaAxisDirection::Oblique;
}

LineCoeffs ParabolaAxis(const ConicMatrix& m) {
    switch (AxisDirectionOf(m)) {
    case ParabolaAxisDirection::Vertical:
        return {m.a11, 0, m.a13};
    case ParabolaAxisDirection::Horizontal:
        return {0, m.a22, m.a23};
    case ParabolaAxisDirection::Oblique:
        break;
    }
    // The diameter conjugate to the perpendicular direction (1, n) has the axis's slope.
    const double slope = -m.a12 / m.a22;
    const double n = -1 / slope;
    const double intercept = -(m.a23 * n + m.a13) / (m.a22 * n + m.a12);
    return {-slope, 1, PlainZero(-intercept)};
}

PlanePoint ParabolaVertex(const ConicMatrix& m, LineCoeffs axis) {
    switch (AxisDirectionOf(m)) {
    case ParabolaAxisDirection::Vertical:
        return {-m.a13 / m.a11, (m.a13 * m.a13 - m.a11 * m.a33) / ((2 * m.a11) * m.a23)};
    case ParabolaAxisDirection::Horizontal:
        return {(m.a23 * m.a23 - m.a22 * m.a33) / ((2 * m.a22) * m.a13), -m.a23 / m.a22};
    case ParabolaAxisDirection::Oblique:
        break;
    }
    // On the axis y = slope x + k the quadratic terms cancel: one linear equation in x.
    const double slope = -axis.a / axis.b;
    const double k = -axis.c / axis.b;
    const double t = m.a22 * k;
    const double x =
        ((t * t + (2 * t) * m.a23) + m.a22 * m.a33) / ((m.a12 * m.a23 - m.a13 * m.a22) * 2);
    return {x, slope * x + k};
}

DegenerateParabola SplitDegenerateParabola(const ConicMatrix& m) {
    DegenerateParabola split;
    double c0 = 0;
    if (AxisDirectionOf(m) == ParabolaAxisDirection::Vertical) {
        split.First = {m.a11, 0, 0};
        c0 = m.a13;
        split.Radicand = m.a11 * m.a33 - m.a13 * m.a13;
    } else {
        split.First = {m.a12, m.a22, 0};
        c0 = m.a23;
        split.Radicand = m.a22 * m.a33 - m.a23 * m.a23;
    }
    split.Second = split.First;
    const double t = split.Radicand < 0 ? std::sqrt(-split.Radicand) : 0;
    split.First.c = c0 - t;
    split.Second.c = c0 + t;
    return split;
}

LineCoeffs FirstDegreeLine(const ConicMatrix& m) {
    return {PlainZero(2 * m.a13), PlainZero(2 * m.a23), m.a33};
}
