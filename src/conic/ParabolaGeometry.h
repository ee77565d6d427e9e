#pragma once

#include "conic/ConicTypes.h"

// Where the axis of a parabola (or the lines of a degenerate one) points. With a12 = 0
// and both a11 and a22 non-zero, DetA33 is 0 only through EPS_ZERO; the smaller of the two
// is then taken as the vanishing one.
enum class ParabolaAxisDirection { Vertical, Horizontal, Oblique };
ParabolaAxisDirection AxisDirectionOf(const ConicMatrix& m);

LineCoeffs ParabolaAxis(const ConicMatrix& m);
// The point of `axis` (as ParabolaAxis gives it) on the parabola. Where the entries leave
// the vertex undetermined (DetA33 zero only through EPS_ZERO) a coordinate is not finite.
PlanePoint ParabolaVertex(const ConicMatrix& m, LineCoeffs axis);

// A degenerate parabola is a square minus the constant -Radicand: no real point for a
// positive Radicand, a double line for 0, two parallel lines for a negative one.
struct DegenerateParabola {
    double Radicand = 0;
    LineCoeffs First, Second;
};
DegenerateParabola SplitDegenerateParabola(const ConicMatrix& m);

// 2 a13 x + 2 a23 y + a33 = 0, what is left without second-degree terms.
LineCoeffs FirstDegreeLine(const ConicMatrix& m);
