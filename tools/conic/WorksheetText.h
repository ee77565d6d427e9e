#pragma once

#include "conic/ConicAnalysis.h"
#include "conic/ConicArguments.h"

#include <string>
#include <vector>

// What a student reads: "Studia la conica 5x² + 4xy + 8y² - 36 = 0: classificala, trova
// centro, vertici, fuochi, eccentricità e disegnala.", naming what the conic's kind has, and
// the further conics to draw beside it. UTF-8.
std::string ExerciseText(const ConicToolOptions& exercise, const AnalysisResults& elements);

// The solution as the elements screen gives it: the equation, the kind, then each element
// with its value.
std::vector<std::string> SolutionLines(const ConicToolOptions& exercise,
                                       const AnalysisResults& elements);
