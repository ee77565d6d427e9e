#pragma once

#include "conic/ConditionArguments.h"

#include <string>

// "Conica cercata: …", the working a line each, and a blank line before the analysis.
std::string ConditionText(const FoundCondition& found);

// The JSON value of the key "from": the kind, the equation, its exact coefficients as texts
// and the working lines.
std::string ConditionJson(const FoundCondition& found);
