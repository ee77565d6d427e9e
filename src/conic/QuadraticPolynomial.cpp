#include "conic/QuadraticPolynomial.h"

#include <algorithm>
#include <array>

namespace {

struct Monomial {
    int X = 0, Y = 0;
};

// The powers of x and y of each term, in the order of ExactTerms.
constexpr std::array<Monomial, 6> MONOMIALS = {Monomial{2, 0}, Monomial{1, 1}, Monomial{0, 2},
                                               Monomial{1, 0}, Monomial{0, 1}, Monomial{0, 0}};

std::size_t IndexOf(Monomial m) {
    for (std::size_t i = 0; i < MONOMIALS.size(); ++i) {
        if (MONOMIALS[i].X == m.X && MONOMIALS[i].Y == m.Y) {
            return i;
        }
    }
    return MONOMIALS.size();
}

QuadraticPolynomial Single(std::size_t index, const Rational& coefficient) {
    QuadraticPolynomial p;
    p.Terms[index] = coefficient;
    return p;
}

} // namespace

QuadraticPolynomial ConstantPolynomial(const Rational& value) {
    return Single(IndexOf({0, 0}), value);
}

QuadraticPolynomial PolynomialX() {
    return Single(IndexOf({1, 0}), 1);
}

QuadraticPolynomial PolynomialY() {
    return Single(IndexOf({0, 1}), 1);
}

int DegreeOf(const QuadraticPolynomial& p) {
    int degree = 0;
    for (std::size_t i = 0; i < MONOMIALS.size(); ++i) {
        if (p.Terms[i] != 0) {
            degree = std::max(degree, MONOMIALS[i].X + MONOMIALS[i].Y);
        }
    }
    return degree;
}

QuadraticPolynomial Sum(const QuadraticPolynomial& p, const QuadraticPolynomial& q) {
    QuadraticPolynomial sum;
    for (std::size_t i = 0; i < sum.Terms.size(); ++i) {
        sum.Terms[i] = p.Terms[i] + q.Terms[i];
    }
    return sum;
}

QuadraticPolynomial Difference(const QuadraticPolynomial& p, const QuadraticPolynomial& q) {
    return Sum(p, Scaled(q, -1));
}

QuadraticPolynomial Scaled(const QuadraticPolynomial& p, const Rational& factor) {
    QuadraticPolynomial scaled;
    for (std::size_t i = 0; i < scaled.Terms.size(); ++i) {
        scaled.Terms[i] = p.Terms[i] * factor;
    }
    return scaled;
}

std::optional<QuadraticPolynomial> Product(const QuadraticPolynomial& p,
                                           const QuadraticPolynomial& q) {
    if (DegreeOf(p) + DegreeOf(q) > 2) {
        return std::nullopt;
    }
    QuadraticPolynomial product;
    for (std::size_t i = 0; i < MONOMIALS.size(); ++i) {
        for (std::size_t j = 0; j < MONOMIALS.size(); ++j) {
            if (p.Terms[i] == 0 || q.Terms[j] == 0) {
                continue;
            }
            const std::size_t k =
                IndexOf({MONOMIALS[i].X + MONOMIALS[j].X, MONOMIALS[i].Y + MONOMIALS[j].Y});
            product.Terms[k] += p.Terms[i] * q.Terms[j];
        }
    }
    return product;
}
