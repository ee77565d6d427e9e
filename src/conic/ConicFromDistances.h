#pragma once

#include "conic/ExactGeometry.h"
#include "conic/FoundConic.h"

#include <variant>

// The conics that their metric definitions determine: a centre and a radius, a focus and a
// directrix, two foci.

ConditionOutcome CircleFromCentreAndRadius(const ExactPoint& centre, const Rational& radius);

// The points P with PF = e·d(P, directrix): a parabola for e = 1, an ellipse below 1, a
// hyperbola above.
ConditionOutcome ConicFromFocusAndDirectrix(const ExactPoint& focus, const ExactLine& directrix,
                                            const Rational& eccentricity);

// The directrix is the perpendicular to the axis VF through the reflection of F in V.
ConditionOutcome ParabolaFromVertexAndFocus(const ExactPoint& vertex, const ExactPoint& focus);

enum class CentralKind { Ellipse, Hyperbola };

struct SemiAxisDatum {
    Rational A;
};
struct EccentricityDatum {
    Rational E;
};
// With two foci, the transverse (major) semi-axis, the eccentricity or a point of the curve.
using FociDatum = std::variant<SemiAxisDatum, EccentricityDatum, ExactPoint>;

// A point gives a rational a² only when the data are chosen for it; otherwise the equation
// would have irrational coefficients, and the data are refused saying so.
ConditionOutcome CentralConicFromFoci(CentralKind kind, const ExactPoint& first,
                                      const ExactPoint& second, const FociDatum& datum);
