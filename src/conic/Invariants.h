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

// The fixed sequence of tests, all exact once the invariants are zeroed.
ConicKind ClassifyConic(const ConicMatrix& m, const Invariants& invariants);
