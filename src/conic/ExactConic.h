#pragma once

#include "conic/ConicTypes.h"
#include "conic/ExactNumber.h"

#include <array>

// a x² + b xy + c y² + d x + e y + f = 0 with exact coefficients, in this order.
using ExactTerms = std::array<Rational, 6>;

// The matrix in doubles: b, d and e halved exactly, then each entry rounded once.
ConicMatrix MatrixOf(const ExactTerms& terms);
