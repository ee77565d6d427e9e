#pragma once

#include "conic/ConicTypes.h"

#include <string>

// -0 as 0, so that a stored line or a written number never carries the sign of a zero.
inline double PlainZero(double v) {
    return v == 0 ? 0.0 : v;
}

// The explicit form of a x + b y + c = 0: "x = " and a number for a vertical line,
// "y = " and an expression in x otherwise, leaving out terms of 0 and factors of 1.
std::string LineEquationText(LineCoeffs line);
