#pragma once

#include "state/ConicTypes.h"

struct Program;

// The lines through the centre in the two asymptotic directions: the asymptotes of a
// hyperbola, or the two lines of a degenerate one. detA33 must be negative.
LinePair AsymptoteLines(const ConicMatrix& m, double detA33, PlanePoint centre);

// Stores AsymptoteLine1 and AsymptoteLine2; writes nothing.
void ComputeAsymptotes(Program& p);

void ReportDegenerateHyperbola(Program& p);
void ReportHyperbola(Program& p);
