#pragma once

#include "conic/ExactConic.h"
#include "conic/Polynomial.h"
#include "conic/WorkingLine.h"

// A line, or a pencil of lines in a parameter t: y = Slope(t)·x + Intercept(t), or the
// vertical x = Intercept(t).
struct PencilLine {
    Polynomial Slope, Intercept;
    bool Vertical = false;
};

// The line a x + b y + c = 0 with constant coefficients; a and b not both 0.
PencilLine PencilOf(const RationalLine& line);

// The conic's equation with the line put in: in x, or in y for a vertical line.
ParametricQuadratic ResolventAlong(const ExactTerms& terms, const PencilLine& line);

// The member of the pencil at t, and its point whose free coordinate (x, or y for a
// vertical line) is `coordinate`.
WorkingLine LineAt(const PencilLine& line, const ExactReal& t);
WorkingPoint PointAt(const PencilLine& line, const ExactReal& t, const ExactReal& coordinate);
