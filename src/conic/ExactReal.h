#pragma once

#include "conic/ExactNumber.h"

#include <optional>
#include <string>

// A real number of the working: exactly p + q·√r as long as the steps keep that form, and
// always its decimal value.
struct ExactReal {
    double Decimal = 0;
    std::optional<Surd> Exact;
};

ExactReal ExactOf(const Rational& value);
ExactReal ExactOf(const Surd& value);

ExactReal operator+(const ExactReal& x, const ExactReal& y);
ExactReal operator-(const ExactReal& x);
ExactReal operator-(const ExactReal& x, const ExactReal& y);
ExactReal operator*(const ExactReal& x, const ExactReal& y);
// A quotient by 0 is not finite and has no exact form.
ExactReal operator/(const ExactReal& x, const ExactReal& y);

// √x of x >= 0: exact for an exact rational whose root has the form.
ExactReal SquareRoot(const ExactReal& x);
ExactReal Magnitude(const ExactReal& x);

// -1, 0 or 1, exactly where the value is exact.
int SignOf(const ExactReal& x);

// "7√2", or the program's number text where there is no exact form.
std::string ExactText(const ExactReal& x);
// "3", "7√2 ≈ 9.8994949366": the decimal follows a value that is not rational.
std::string ValueText(const ExactReal& x);
