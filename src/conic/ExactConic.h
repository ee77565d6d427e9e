#pragma once

#include "conic/ConicTypes.h"
#include "conic/ExactNumber.h"

#include <array>

// a x² + b xy + c y² + d x + e y + f = 0 with exact coefficients, in this order.
using ExactTerms = std::array<Rational, 6>;

// The program's start conic, x² + 2xy + 3x + 4y = 0, as ConicMatrix has it.
ExactTerms StartTerms();

// The matrix in doubles: b, d and e halved exactly, then each entry rounded once.
ConicMatrix MatrixOf(const ExactTerms& terms);

// The left side at (x ; y).
Rational ValueAt(const ExactTerms& terms, const Rational& x, const Rational& y);

// The determinant of the matrix and of its quadratic part, exactly.
Rational ExactMatrixDet(const ExactTerms& terms);
Rational ExactDetA33(const ExactTerms& terms);

// A parabola, not a degenerate one: the quadratic part's determinant alone is 0.
bool IsParabola(const ExactTerms& terms);

// The exact values of the matrix's finite doubles, for a conic not typed exactly.
ExactTerms ExactTermsOf(const ConicMatrix& m);
