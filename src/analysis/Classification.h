#pragma once

#include "state/ConicTypes.h"

struct Program;

// Both stored as 0 below EPS_ZERO in magnitude.
struct Invariants {
    double DetA33 = 0;
    double MatrixDet = 0;
};

Invariants ComputeInvariants(const ConicMatrix& m);

// The solution of a11 x + a12 y + a13 = 0, a21 x + a22 y + a23 = 0; detA33 must not be 0.
PlanePoint ComputeCentre(const ConicMatrix& m, double detA33);

enum class ConicKind {
    EmptySet,
    Point,
    Circle,
    Ellipse,
    Parabola,
    DoubleLine,
    ParallelLines,
    IntersectingLines,
    Hyperbola,
    // No second-degree terms left (a11 = a22 = 0, a12 zero or below the tolerance):
    // the line of the first-degree part, no point at all, or the whole plane.
    FirstDegreeLine,
    NoSolution,
    WholePlane,
    // An invariant beyond the range of the reals.
    Unclassifiable,
};

// The fixed sequence of tests, all exact once the invariants are zeroed.
ConicKind ClassifyConic(const ConicMatrix& m, const Invariants& invariants);

// Invariants, centre, the report of the conic's kind, then the offer of the matrix screen.
void AnalyseConic(Program& p);

// The family dispatches; the report of `kind` runs on a cleared screen.
void ReportParabolic(Program& p, ConicKind kind);
void ReportElliptic(Program& p, ConicKind kind);
void ReportHyperbolic(Program& p, ConicKind kind);

void ShowConicMatrix(Program& p);
