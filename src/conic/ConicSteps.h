#pragma once

#include "conic/ConicAnalysis.h"

#include <string>
#include <vector>

// One part of the working, as a student writes it in order: a title and its lines (UTF-8,
// at most 80 characters where the numbers allow it).
struct StepSection {
    std::string Title;
    std::vector<std::string> Lines;
};

// From the equation to the canonical form in exact numbers: the matrix and A33, the
// invariants, the classification they give, the centre, the rotation, the translation, the
// canonical and the reduced equation, the elements. `analysis` is AnalyseMatrix(terms).
std::vector<StepSection> ConicSteps(const ExactTerms& terms, const AnalysisResults& analysis);
