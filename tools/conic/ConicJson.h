#pragma once

#include "conic/ConicAnalysis.h"
#include "conic/ConicArguments.h"
#include "conic/ConicSteps.h"

#include <string>

// A line scaled so that a^2 + b^2 = 1 with the first non-zero of a, b positive. A line with
// a = b = 0 cannot be scaled and comes out not finite.
LineCoeffs NormalisedLine(LineCoeffs line);

// One JSON object with every key of the analysis; numbers with 17 significant digits, null
// for a value that does not apply or is not finite. With a conic found from its conditions,
// first the key "from"; "exact" where the analysis has exact elements, "steps" where they are
// given.
std::string ConicJson(const Coefficients& terms, const AnalysisResults& elements,
                      const FoundCondition* from = nullptr,
                      const std::vector<StepSection>* steps = nullptr);

// Values written as the object writes them, for the keys that other options add.
std::string JsonPoint(PlanePoint point);
std::string JsonLine(LineCoeffs line);
// {"x2": …, "xy": …, "y2": …, "x": …, "y": …, "const": …}.
std::string JsonCoefficients(const Coefficients& terms);
