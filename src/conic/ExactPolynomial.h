#pragma once

#include "conic/ExactReal.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// c0 + c1·t + c2·t² + ..., exactly: Terms by power, no trailing zeros (0 has none).
struct ExactPolynomial {
    std::vector<Rational> Terms;

    ExactPolynomial() = default;
    ExactPolynomial(Rational constant);
    explicit ExactPolynomial(std::vector<Rational> terms);

    // -1 for the polynomial 0.
    int Degree() const { return static_cast<int>(Terms.size()) - 1; }
    Rational At(int power) const;
    bool operator==(const ExactPolynomial&) const = default;
};

// The variable t.
ExactPolynomial Variable();

ExactPolynomial operator+(const ExactPolynomial& p, const ExactPolynomial& q);
ExactPolynomial operator-(const ExactPolynomial& p, const ExactPolynomial& q);
ExactPolynomial operator*(const ExactPolynomial& p, const ExactPolynomial& q);

ExactReal ValueAt(const ExactPolynomial& p, const ExactReal& t);

// The real roots of a polynomial of degree 1 or 2; for two, the one with +√Delta first.
// None for a constant, the polynomial 0 included.
std::vector<ExactReal> RealRoots(const ExactPolynomial& p);

// Delta = c1² - 4·c0·c2 of a polynomial of degree 2.
Rational DiscriminantOf(const ExactPolynomial& p);

// The positive factor, or -1 times one, that makes the values integers without a common
// factor, the first that is not 0 positive; 1 when all are 0.
Rational PrimitiveFactor(const std::vector<Rational>& valuesInOrder);

// p times its primitive factor, the highest power taken first.
ExactPolynomial Primitive(const ExactPolynomial& p);

// "x² + x - 12", "m² - 4", "2x - 1/2", "0". Degree at most 2.
std::string PolynomialText(const ExactPolynomial& p, std::string_view variable);

// A second-degree expression in x whose coefficients are polynomials in a parameter:
// ByPower[k] is the coefficient of x^k.
using ParametricQuadratic = std::array<ExactPolynomial, 3>;

// Scaled by one factor to integer coefficients without a common factor, the first of x²'s
// coefficient (its highest power first) positive, as a student clears the denominators.
ParametricQuadratic Primitive(const ParametricQuadratic& q);

// "x² - mx + 1", "(m² + 1)x² + (4m - 2)x + m² - 4"; "0" when every coefficient is 0.
std::string ParametricText(const ParametricQuadratic& q, std::string_view variable,
                           std::string_view parameter);
