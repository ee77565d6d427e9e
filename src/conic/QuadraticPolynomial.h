#pragma once

#include "conic/ExactConic.h"

#include <optional>

// A polynomial in x and y of degree at most 2, exactly: its coefficients of x², xy, y², x, y
// and 1, in the order of ExactTerms.
struct QuadraticPolynomial {
    ExactTerms Terms{};
    bool operator==(const QuadraticPolynomial&) const = default;
};

QuadraticPolynomial ConstantPolynomial(const Rational& value);
QuadraticPolynomial PolynomialX();
QuadraticPolynomial PolynomialY();

// The highest degree of a non-zero term; 0 for a constant, 0 itself included.
int DegreeOf(const QuadraticPolynomial& p);

QuadraticPolynomial Sum(const QuadraticPolynomial& p, const QuadraticPolynomial& q);
QuadraticPolynomial Difference(const QuadraticPolynomial& p, const QuadraticPolynomial& q);
QuadraticPolynomial Scaled(const QuadraticPolynomial& p, const Rational& factor);

// The product expanded; none when DegreeOf(p) + DegreeOf(q) is above 2.
std::optional<QuadraticPolynomial> Product(const QuadraticPolynomial& p,
                                           const QuadraticPolynomial& q);
