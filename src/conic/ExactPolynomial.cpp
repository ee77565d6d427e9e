#include "conic/ExactPolynomial.h"

#include <algorithm>
#include <utility>

namespace {

void Trim(std::vector<Rational>& terms) {
    while (!terms.empty() && terms.back() == 0) {
        terms.pop_back();
    }
}

// "x", "x²", "" for the power 0.
std::string PowerText(std::string_view variable, int power) {
    switch (power) {
    case 0:
        return "";
    case 1:
        return std::string(variable);
    default:
        return std::string(variable) + "²";
    }
}

// One term of a sum: its coefficient and what it multiplies ("" for a constant).
struct Term {
    Rational Coefficient;
    std::string Monomial;
};

// The terms that are not 0 with their signs between them, factors of 1 left out; a
// fraction is kept apart from its monomial by "·".
std::string SumText(const std::vector<Term>& terms) {
    std::string text;
    for (const Term& term : terms) {
        if (term.Coefficient == 0) {
            continue;
        }
        const bool negative = term.Coefficient < 0;
        text += text.empty() ? (negative ? "-" : "") : (negative ? " - " : " + ");
        const Rational magnitude = negative ? Rational(-term.Coefficient) : term.Coefficient;
        if (term.Monomial.empty()) {
            text += RationalText(magnitude);
            continue;
        }
        if (magnitude != 1) {
            text += RationalText(magnitude);
            if (boost::multiprecision::denominator(magnitude) != 1) {
                text += "·";
            }
        }
        text += term.Monomial;
    }
    return text.empty() ? "0" : text;
}

// Every coefficient of x²'s, then x's, then the constant's, each highest power first.
std::vector<Rational> ReadingOrder(const ParametricQuadratic& q) {
    std::vector<Rational> values;
    for (int power = 2; power >= 0; --power) {
        const auto& terms = q[static_cast<std::size_t>(power)].Terms;
        values.insert(values.end(), terms.rbegin(), terms.rend());
    }
    return values;
}

ExactPolynomial Scaled(const ExactPolynomial& p, const Rational& factor) {
    return p * ExactPolynomial(factor);
}

} // namespace

ExactPolynomial::ExactPolynomial(Rational constant) : Terms{std::move(constant)} {
    Trim(Terms);
}

ExactPolynomial::ExactPolynomial(std::vector<Rational> terms) : Terms(std::move(terms)) {
    Trim(Terms);
}

Rational ExactPolynomial::At(int power) const {
    return power >= 0 && power < static_cast<int>(Terms.size())
               ? Terms[static_cast<std::size_t>(power)]
               : Rational(0);
}

ExactPolynomial Variable() {
    return ExactPolynomial(std::vector<Rational>{0, 1});
}

ExactPolynomial operator+(const ExactPolynomial& p, const ExactPolynomial& q) {
    std::vector<Rational> terms(std::max(p.Terms.size(), q.Terms.size()));
    for (std::size_t i = 0; i < terms.size(); ++i) {
        terms[i] = p.At(static_cast<int>(i)) + q.At(static_cast<int>(i));
    }
    return ExactPolynomial(std::move(terms));
}

ExactPolynomial operator-(const ExactPolynomial& p, const ExactPolynomial& q) {
    return p + Scaled(q, -1);
}

ExactPolynomial operator*(const ExactPolynomial& p, const ExactPolynomial& q) {
    if (p.Terms.empty() || q.Terms.empty()) {
        return {};
    }
    std::vector<Rational> terms(p.Terms.size() + q.Terms.size() - 1);
    for (std::size_t i = 0; i < p.Terms.size(); ++i) {
        for (std::size_t j = 0; j < q.Terms.size(); ++j) {
            terms[i + j] += p.Terms[i] * q.Terms[j];
        }
    }
    return ExactPolynomial(std::move(terms));
}

// From the leading term down, so that a constant stays exact at a t known only in decimals.
ExactReal ValueAt(const ExactPolynomial& p, const ExactReal& t) {
    if (p.Terms.empty()) {
        return ExactOf(0);
    }
    ExactReal value = ExactOf(p.Terms.back());
    for (auto term = p.Terms.rbegin() + 1; term != p.Terms.rend(); ++term) {
        value = value * t + ExactOf(*term);
    }
    return value;
}

Rational DiscriminantOf(const ExactPolynomial& p) {
    return p.At(1) * p.At(1) - 4 * p.At(0) * p.At(2);
}

std::vector<ExactReal> RealRoots(const ExactPolynomial& p) {
    if (p.Degree() == 1) {
        return {ExactOf(-p.At(0) / p.At(1))};
    }
    if (p.Degree() != 2) {
        return {};
    }
    const Rational delta = DiscriminantOf(p);
    const ExactReal middle = ExactOf(-p.At(1) / (2 * p.At(2)));
    if (delta == 0) {
        return {middle};
    }
    if (delta < 0) {
        return {};
    }
    const ExactReal halfWidth = SquareRoot(ExactOf(delta)) / ExactOf(2 * p.At(2));
    return {middle + halfWidth, middle - halfWidth};
}

Rational PrimitiveFactor(const std::vector<Rational>& valuesInOrder) {
    Integer denominators = 1;
    for (const Rational& value : valuesInOrder) {
        const Integer bottom = boost::multiprecision::denominator(value);
        denominators = boost::multiprecision::lcm(denominators, bottom);
    }
    Integer common = 0;
    int firstSign = 0;
    for (const Rational& value : valuesInOrder) {
        const Integer top = boost::multiprecision::numerator(Rational(value * denominators));
        common = boost::multiprecision::gcd(boost::multiprecision::abs(top), common);
        if (firstSign == 0) {
            firstSign = top.sign();
        }
    }
    if (common == 0) {
        return 1;
    }
    return Rational(denominators, common) * (firstSign < 0 ? -1 : 1);
}

ExactPolynomial Primitive(const ExactPolynomial& p) {
    return Scaled(p, PrimitiveFactor({p.Terms.rbegin(), p.Terms.rend()}));
}

std::string PolynomialText(const ExactPolynomial& p, std::string_view variable) {
    std::vector<Term> terms;
    for (int power = p.Degree(); power >= 0; --power) {
        terms.push_back({p.At(power), PowerText(variable, power)});
    }
    return SumText(terms);
}

ParametricQuadratic Primitive(const ParametricQuadratic& q) {
    const Rational factor = PrimitiveFactor(ReadingOrder(q));
    return {Scaled(q[0], factor), Scaled(q[1], factor), Scaled(q[2], factor)};
}

std::string ParametricText(const ParametricQuadratic& q, std::string_view variable,
                           std::string_view parameter) {
    std::vector<Term> terms;
    for (int power = 2; power >= 0; --power) {
        const ExactPolynomial& coefficient = q[static_cast<std::size_t>(power)];
        const std::string x = PowerText(variable, power);
        if (coefficient.Degree() <= 0 || power == 0) {
            // A single term, or the constant's terms written as they are.
            for (int k = coefficient.Degree(); k >= 0; --k) {
                terms.push_back({coefficient.At(k), PowerText(parameter, k) + x});
            }
            continue;
        }
        const std::size_t nonZero = static_cast<std::size_t>(
            std::count_if(coefficient.Terms.begin(), coefficient.Terms.end(),
                          [](const Rational& c) { return c != 0; }));
        if (nonZero == 1) {
            terms.push_back(
                {coefficient.Terms.back(), PowerText(parameter, coefficient.Degree()) + x});
            continue;
        }
        // In brackets, led by a positive term: "- (2m - 1)x".
        const Rational sign = coefficient.Terms.back() < 0 ? -1 : 1;
        terms.push_back(
            {sign, "(" + PolynomialText(Scaled(coefficient, sign), parameter) + ")" + x});
    }
    return SumText(terms);
}
