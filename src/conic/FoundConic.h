#pragma once

#include "conic/ExactGeometry.h"

#include <string>
#include <variant>
#include <vector>

// The conic that a condition determines: its equation, exact, and the few lines of working
// that lead to it, as a student writes them (UTF-8, every character in the PC's code page).
struct FoundConic {
    ExactTerms Terms; // integers without a common factor, the first non-zero positive
    std::vector<std::string> Working;
};

// Data that determine no conic, and the one line that says why.
struct Refusal {
    std::string Reason;
};

using ConditionOutcome = std::variant<FoundConic, Refusal>;

inline ConditionOutcome Found(const ExactTerms& terms, std::vector<std::string> working) {
    return FoundConic{IntegerTerms(terms), std::move(working)};
}
