#pragma once

#include "conic/ConicKinds.h"
#include "conic/ExactConic.h"

// The three invariants of the exact coefficients, with no tolerance: I1 = a + c,
// I2 = det A33 = ac - b²/4, I3 = det A.
struct ExactInvariants {
    Rational Trace, DetA33, MatrixDet;
};

ExactInvariants InvariantsOf(const ExactTerms& terms);

// The program's sequence of tests on the exact values: a conic multiplied by any k other
// than 0 keeps its kind.
ConicKind ClassifyExactly(const ExactTerms& terms, const ExactInvariants& invariants);

// The entries of the matrix, b, d and e halved.
struct ExactMatrix {
    Rational a11, a12, a13, a22, a23, a33;
};
ExactMatrix ExactMatrixOf(const ExactTerms& terms);

// A degenerate parabola is a square minus -Radicand (as the decimal analysis splits it).
Rational DegenerateParabolaRadicand(const ExactMatrix& m);
