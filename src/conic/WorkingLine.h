#pragma once

#include "conic/ConicTypes.h"
#include "conic/ExactGeometry.h"
#include "conic/ExactReal.h"

#include <string>

// A x + B y + C = 0 with coefficients of the working; A and B not both 0.
struct WorkingLine {
    ExactReal A, B, C;
};

// A point of the working.
struct WorkingPoint {
    ExactReal X, Y;
};

// A line as typed, a x + b y + c = 0.
using RationalLine = ExactLine;

WorkingLine ExactOf(const RationalLine& line);
LineCoeffs DecimalOf(const WorkingLine& line);
PlanePoint DecimalOf(const WorkingPoint& point);

// "y = 2x - 1", "x = 3/2", "y = (1 + √2)x - √2", "y = 1/2·x + 3", as a student writes it.
std::string ExactLineText(const WorkingLine& line);

// "(3 ; 4)", "(1 + √2 ; -√2/2)"; the program's numbers where there is no exact form.
std::string ExactPointText(const WorkingPoint& point);
