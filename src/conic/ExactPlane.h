#pragma once

#include "conic/ExactNumber.h"

#include <string>

struct ExactPoint {
    Surd X, Y;
    bool operator==(const ExactPoint&) const = default;
};

// y = Slope·x + Intercept, or x = Intercept for a vertical line.
struct ExactLine {
    bool Vertical = false;
    Surd Slope, Intercept;
    bool operator==(const ExactLine&) const = default;
};

// "(2 ; -1 + √5)".
std::string ExactPointText(const ExactPoint& point);

// As a student writes it: "x = 3", "y = 2x - 1 + √5", "y = -x"; a factor that is not an
// integer stands before "·x": "y = 1/2·x + 3", "y = √2·x".
std::string ExactLineText(const ExactLine& line);

// A sum in parentheses, so that it can stand as a factor or a denominator: "(1 + √2)".
std::string FactorText(const Surd& value);
