#pragma once

#include "conic/ExactReal.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// c0 + c1·t + c2·t² + ..., exactly: Terms by power, no trailing zeros (0 has none).
struct Polynomial {
    std::vector<Rational> Terms;

    Polynomial() = default;
    Polynomial(Rational constant);
    explicit Polynomial(std::vector<Rational> terms);

    // -1 for the polynomial 0.
    int Degree() const { return static_cast<int>(Terms.size()) - 1; }
    Rational At(int power) const;
    Polynomial Scaled(const Rational& factor) const;
    bool operator==(const Polynomial&) const = default;
};

// The polynomial a + b·t.
Polynomial Linear(const Rational& a, const Rational& b);

// The variable t.
Polynomial Variable();

Polynomial operator+(const Polynomial& p, const Polynomial& q);
Polynomial operator-(const Polynomial& p, const Polynomial& q);
Polynomial operator*(const Polynomial& p, const Polynomial& q);

ExactReal ValueAt(const Polynomial& p, const ExactReal& t);
Rational ValueAt(const Polynomial& p, const Rational& t);
double ValueAt(const Polynomial& p, double t);
// At t = p + q√r the value has the same radicand.
Surd ValueAt(const Polynomial& p, const Surd& t);

// The real roots of a polynomial of degree 1 to 3, a multiple root once; exact where they
// have the form p + q·√r. For a quadratic the one with +√Delta first, as the working writes
// them; a cubic's ascending: a rational root is found exactly and divided out, the quadratic
// left solved exactly, and a cubic with no rational root gives its roots as decimals only.
// None for a constant, the polynomial 0 included.
std::vector<ExactReal> RealRoots(const Polynomial& p);

// The same, ascending.
std::vector<ExactReal> AscendingRealRoots(const Polynomial& p);

// Delta = c1² - 4·c0·c2 of a polynomial of degree 2.
Rational DiscriminantOf(const Polynomial& p);

// The positive factor, or -1 times one, that makes the values integers without a common
// factor, the first that is not 0 positive; 1 when all are 0.
Rational PrimitiveFactor(const std::vector<Rational>& valuesInOrder);

// p times its primitive factor, the highest power taken first.
Polynomial Primitive(const Polynomial& p);

// "x² + x - 12", "m² - 4", "2x - 1/2", "-1/4·k³ + k", "0". Degree at most 3.
std::string PolynomialText(const Polynomial& p, std::string_view variable);

// A second-degree expression in x whose coefficients are polynomials in a parameter:
// ByPower[k] is the coefficient of x^k.
using ParametricQuadratic = std::array<Polynomial, 3>;

// Scaled by one factor to integer coefficients without a common factor, the first of x²'s
// coefficient (its highest power first) positive, as a student clears the denominators.
ParametricQuadratic Primitive(const ParametricQuadratic& q);

// "x² - mx + 1", "(m² + 1)x² + (4m - 2)x + m² - 4"; "0" when every coefficient is 0.
std::string ParametricText(const ParametricQuadratic& q, std::string_view variable,
                           std::string_view parameter);
