#pragma once

#include "conic/ConicAnalysis.h"
#include "conic/ConicArguments.h"

#include <string>

// "x² + 2xy + 3x + 4y = 0": the terms that are not 0, factors of 1 left out, numbers in the
// program's format.
std::string EquationText(const Coefficients& terms);

// The analysis in Italian, one fact a line: the kind, the invariants, centre, radius and
// vertex, the axes, asymptotes and lines, then the notable elements. UTF-8.
std::string ConicReportText(const Coefficients& terms, const AnalysisResults& elements);
