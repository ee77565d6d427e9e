#pragma once

#include "conic/ExactElements.h"

#include <string>

// The "exact" object: each value as its exact text ("√5/3"), null (or an empty list) where
// it has no exact form or does not apply.
std::string ExactJson(const ExactElements& elements, ConicKind kind);
