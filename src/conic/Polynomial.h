#pragma once

#include "conic/ExactReal.h"

#include <optional>
#include <string>
#include <vector>

// c0 + c1·t + c2·t² + c3·t³ with exact coefficients; trailing zeros are dropped, so the zero
// polynomial has no coefficient at all.
class Polynomial {
public:
    Polynomial() = default;
    explicit Polynomial(std::vector<Rational> coefficients);

    // -1 for the zero polynomial.
    int Degree() const { return static_cast<int>(Coefficients.size()) - 1; }
    const Rational& operator[](int power) const;
    Rational At(const Rational& t) const;
    double At(double t) const;
    // At t = p + q√r the value has the same radicand.
    Surd At(const Surd& t) const;

    Polynomial operator+(const Polynomial& other) const;
    Polynomial operator*(const Polynomial& other) const;
    Polynomial Scaled(const Rational& factor) const;
    bool operator==(const Polynomial&) const = default;

private:
    std::vector<Rational> Coefficients;
};

// The polynomial a + b·t.
Polynomial Linear(const Rational& a, const Rational& b);

// The real roots of a polynomial of degree 1 to 3, ascending, a multiple root once. A rational
// root of a cubic is found exactly and divided out, the quadratic left solved exactly; a
// cubic with no rational root gives its roots as doubles only. The zero polynomial and a
// constant have none.
std::vector<ExactReal> RealRoots(const Polynomial& p);

// "1 + 2k", "k² - 4", "-3k³ + k", "0": highest power first, as a student writes it.
std::string PolynomialText(const Polynomial& p, const std::string& variable);
