#pragma once

#include "conic/ConicAnalysis.h"

struct Program;

// The analysis of the matrix, stored in the program, the report of the conic's kind, then
// the offer of the matrix screen (and, in the full edition, of the elements).
void AnalyseConic(Program& p);

// The family dispatches; the report of `kind` runs on a cleared screen.
void ReportParabolic(Program& p, ConicKind kind);
void ReportElliptic(Program& p, ConicKind kind);
void ReportHyperbolic(Program& p, ConicKind kind);

void ShowConicMatrix(Program& p);
