#pragma once

#include "conic/ConicTypes.h"
#include "conic/ExactNumber.h"

#include <array>
#include <string>

// a x² + b xy + c y² + d x + e y + f = 0 with exact coefficients, in this order.
using ExactTerms = std::array<Rational, 6>;

// The matrix in doubles: b, d and e halved exactly, then each entry rounded once.
ConicMatrix MatrixOf(const ExactTerms& terms);

// The same conic with integer coefficients without a common factor, the first non-zero
// positive.
ExactTerms IntegerTerms(const ExactTerms& terms);

// "x² - 2x - y + 5 = 0", exactly: the terms that are not 0, factors of 1 left out.
std::string ExactEquationText(const ExactTerms& terms);
