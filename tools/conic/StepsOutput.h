#pragma once

#include "conic/ConicSteps.h"

#include <string>

// The working as text: each section's title, its lines, an empty line. UTF-8.
std::string StepsText(const std::vector<StepSection>& steps);

// The working as a JSON list of {"title", "lines"}.
std::string StepsJson(const std::vector<StepSection>& steps);
