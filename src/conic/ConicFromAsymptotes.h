#pragma once

#include "conic/ExactGeometry.h"
#include "conic/FoundConic.h"

// The hyperbolas that their asymptotes determine.

// (a1 x + b1 y + c1)(a2 x + b2 y + c2) = k, k from the point.
ConditionOutcome HyperbolaFromAsymptotes(const ExactLine& first, const ExactLine& second,
                                         const ExactPoint& point);

// y = (a x + b)/(c x + d), a hyperbola with the asymptotes x = -d/c and y = a/c.
ConditionOutcome HomographicFunction(const Rational& a, const Rational& b, const Rational& c,
                                     const Rational& d);
