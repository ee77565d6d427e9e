#pragma once

#include "conic/ExactNumber.h"

#include <string>

struct SurdPoint {
    Surd X, Y;
    bool operator==(const SurdPoint&) const = default;
};

// y = Slope·x + Intercept, or x = Intercept for a vertical line.
struct SurdLine {
    bool Vertical = false;
    Surd Slope, Intercept;
    bool operator==(const SurdLine&) const = default;
};

// "(2 ; -1 + √5)".
std::string ExactPointText(const SurdPoint& point);

// As a student writes it: "x = 3", "y = 2x - 1 + √5", "y = -x"; a factor that is not an
// integer stands before "·x": "y = 1/2·x + 3", "y = √2·x".
std::string ExactLineText(const SurdLine& line);

// A sum in parentheses, so that it can stand as a factor or a denominator: "(1 + √2)".
std::string FactorText(const Surd& value);
