#pragma once

#include "conic/NumberFormat.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string>
#include <string_view>

// Exact arithmetic for what a student types: every typed number is a rational.
using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// The exact value of a text that ParseReal accepts ("2,5" = 5/2, "-1e-3" = -1/1000); none
// where ParseReal refuses it.
std::optional<Rational> ParseRational(std::string_view text,
                                      DecimalMark marks = DecimalMark::Point);

// The nearest double.
double ToDouble(const Rational& value);

// A number read into a double, exactly as the program writes it (so the decimals typed, not
// the binary value's); the double's own value where that text does not read back.
Rational ShownRational(double value);

// "3", "-1/4", as a student writes a fraction.
std::string RationalText(const Rational& value);

// The exact number p + q·√r, r a square-free integer > 1, or p alone (q = 0, r = 1).
struct Surd {
    Rational P = 0, Q = 0;
    Integer R = 1;
    bool IsRational() const { return Q == 0; }
    bool IsInteger() const { return Q == 0 && boost::multiprecision::denominator(P) == 1; }
    bool operator==(const Surd&) const = default;
};

Surd RationalSurd(const Rational& value);

// √value in the form q·√r where one is found: none for a negative value, or where the
// radicand is too large to take its square factors out.
std::optional<Surd> SquareRootOf(const Rational& value);

// Sums and products stay in the form when both have the same radicand (or one is rational).
std::optional<Surd> Sum(const Surd& x, const Surd& y);
std::optional<Surd> Product(const Surd& x, const Surd& y);
// None for a quotient by 0 or where the radicands differ.
std::optional<Surd> Quotient(const Surd& x, const Surd& y);
Surd Negated(const Surd& x);
Surd Scaled(const Surd& x, const Rational& factor);

double ToDouble(const Surd& value);

// As a student writes it: "√5", "2√5", "√5/3", "3√2/2", "-1 + √5", "2/3 - √5/3".
std::string SurdText(const Surd& value);

// The sign of p + q√r: -1, 0 or 1.
int SignOf(const Surd& value);
