#pragma once

#include "conic/ExactConic.h"

#include <string>
#include <string_view>
#include <variant>

// An equation given in place of the six coefficients, and its exact coefficients.
struct TypedEquation {
    std::string Text;
    ExactTerms Terms;
};

// The equation read, or the one line that says where and why it is refused.
std::variant<TypedEquation, std::string> ReadTypedEquation(std::string_view text);
