#pragma once

#include "conic/ConicKinds.h"
#include "conic/ConicTypes.h"

// Both stored as 0 below EPS_ZERO in magnitude.
struct Invariants {
    double DetA33 = 0;
    double MatrixDet = 0;
};

Invariants ComputeInvariants(const ConicMatrix& m);

// The solution of a11 x + a12 y + a13 = 0, a21 x + a22 y + a23 = 0; detA33 must not be 0.
PlanePoint ComputeCentre(const ConicMatrix& m, double detA33);

// What the fixed sequence of tests looks at, in signs and equalities, so that one sequence
// decides both on the zeroed invariants in doubles and on exact ones.
struct KindTests {
    int DetA33 = 0, MatrixDet = 0; // signs
    int A11TimesMatrixDet = 0;     // sign
    bool NoSquares = false;        // a11 = a22 = 0
    bool FirstDegree = false;      // 2 a13 x + 2 a23 y is not 0
    bool Constant = false;         // a33 is not 0
    int Radicand = 0;              // sign, of a degenerate parabola (see SplitDegenerateParabola)
    bool CircleShape = false;      // a11 = a22 and a12 = 0
};

ConicKind KindOf(const KindTests& tests);

// The fixed sequence of tests, all exact once the invariants are zeroed.
ConicKind ClassifyConic(const ConicMatrix& m, const Invariants& invariants);
