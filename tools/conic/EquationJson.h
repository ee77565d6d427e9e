#pragma once

#include "conic/TypedEquation.h"

#include <optional>
#include <string>

// ConicJson's object with "equation": {"text", "coefficients_exact"} as its first key, where
// the conic was given as an equation; the object unchanged otherwise.
std::string JsonWithEquation(const std::string& conicJson,
                             const std::optional<TypedEquation>& equation);
