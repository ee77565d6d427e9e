#pragma once

#include "conic/ExactConic.h"

#include <string>
#include <vector>

// Points and lines with rational coordinates, and the second-degree polynomials made of them.
struct ExactPoint {
    Rational X = 0, Y = 0;
    bool operator==(const ExactPoint&) const = default;
};

// A x + B y + C = 0.
struct ExactLine {
    Rational A = 0, B = 0, C = 0;
};

Rational SquaredDistance(const ExactPoint& p, const ExactPoint& q);
bool AreCollinear(const ExactPoint& p, const ExactPoint& q, const ExactPoint& r);

// A x + B y + C at the point.
Rational ValueAt(const ExactLine& line, const ExactPoint& point);
bool IsLine(const ExactLine& line); // A and B not both 0
bool AreParallel(const ExactLine& first, const ExactLine& second);

// (x - X)² + (y - Y)².
ExactTerms SquaredDistanceTerms(const ExactPoint& point);
// (A1 x + B1 y + C1)(A2 x + B2 y + C2).
ExactTerms ProductOfLines(const ExactLine& first, const ExactLine& second);
ExactTerms Combination(const Rational& s, const ExactTerms& first, const Rational& t,
                       const ExactTerms& second);

// The numbers times the one positive factor that makes them integers without a common factor;
// all 0 stay 0.
std::vector<Rational> IntegerMultiple(std::vector<Rational> values);

// "4a + 2b - c", "x - 1", "-y", "0": the terms that are not 0, factors of 1 left out; a name
// "" stands for the constant term. A fraction multiplies its name in brackets: "(1/2)x".
std::string LinearText(const std::vector<Rational>& factors, const std::vector<std::string>& names);

// The same conic with integer coefficients without a common factor, the first non-zero
// positive.
ExactTerms IntegerTerms(const ExactTerms& terms);

// "x² - 2x - y + 5 = 0", exactly: the terms that are not 0, factors of 1 left out.
std::string ExactEquationText(const ExactTerms& terms);

// "(1/4 ; -2)".
std::string ExactPointText(const ExactPoint& point);

// "4y + 1 = 0": integers without a common factor, the first non-zero positive.
std::string ExactLineText(const ExactLine& line);

// The same line with those integer coefficients.
ExactLine IntegerLine(const ExactLine& line);

// "x²", "(x - 1/2)²", "(y + 3)²".
std::string ShiftedSquareText(const std::string& name, const Rational& shift);
