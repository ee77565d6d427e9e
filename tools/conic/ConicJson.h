#pragma once

#include "conic/ConicAnalysis.h"
#include "conic/ConicArguments.h"

#include <string>

// A line scaled so that a^2 + b^2 = 1 with the first non-zero of a, b positive. A line with
// a = b = 0 cannot be scaled and comes out not finite.
LineCoeffs NormalisedLine(LineCoeffs line);

// One JSON object with every key of the analysis; numbers with 17 significant digits, null
// for a value that does not apply or is not finite.
std::string ConicJson(const Coefficients& terms, const AnalysisResults& elements);

// Values written as the object writes them, for the keys that other options add.
std::string JsonNumber(double value);
std::string JsonPoint(PlanePoint point);
std::string JsonLine(LineCoeffs line);
// A quoted string; null for an empty one.
std::string JsonString(const std::string& text);
