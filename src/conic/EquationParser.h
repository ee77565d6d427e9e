#pragma once

#include "conic/ExactConic.h"

#include <string>
#include <string_view>
#include <variant>

// Where and why a typed equation is not a conic's: the column counts characters from 1.
struct EquationRefusal {
    int Column = 1;
    std::string Reason;
    bool operator==(const EquationRefusal&) const = default;
};

// An equation in x and y as a student writes it, UTF-8: "x²/25 + y²/16 = 1",
// "y = 2(x - 1)^2", "(x + y)(x - y) = 4", numbers in the program's syntax with either decimal
// mark, "·" or "*" or nothing for a product, at most one "=" (none: "= 0"). The coefficients
// of "left side - right side", products and squares expanded, nothing scaled.
std::variant<ExactTerms, EquationRefusal> ParseEquation(std::string_view text);

// "colonna 5: grado 3: non è una conica".
std::string EquationRefusalText(const EquationRefusal& refusal);
