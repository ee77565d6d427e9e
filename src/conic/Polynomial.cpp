#include "conic/Polynomial.h"

#include <algorithm>
#include <cmath>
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
    case 2:
        return std::string(variable) + "²";
    default:
        return std::string(variable) + "³";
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

// The numeric real roots of a cubic, by bisection between the critical points: plain and
// sure, and more than precise enough to be checked exactly.
std::vector<double> CubicRootsNumerically(const Polynomial& p) {
    // Normalised: t³ + a t² + b t + c.
    const double lead = ToDouble(p.At(3));
    const double a = ToDouble(p.At(2)) / lead, b = ToDouble(p.At(1)) / lead,
                 c = ToDouble(p.At(0)) / lead;
    auto f = [&](double t) { return ((t + a) * t + b) * t + c; };
    // All roots lie within 1 + max |coefficient|.
    const double bound = 1 + std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
    std::vector<double> cuts{-bound};
    const double discriminant = a * a - 3 * b; // of the derivative 3t² + 2at + b
    if (discriminant > 0) {
        const double root = std::sqrt(discriminant);
        cuts.push_back((-a - root) / 3);
        cuts.push_back((-a + root) / 3);
    }
    cuts.push_back(bound);
    std::vector<double> roots;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        double low = cuts[i], high = cuts[i + 1];
        const double fLow = f(low), fHigh = f(high);
        if (fLow == 0) {
            roots.push_back(low);
            continue;
        }
        if ((fLow < 0) == (fHigh < 0)) {
            continue;
        }
        for (int step = 0; step < 200 && low < high; ++step) {
            const double mid = low + (high - low) / 2;
            if (mid == low || mid == high) {
                break;
            }
            ((f(mid) < 0) == (fLow < 0) ? low : high) = mid;
        }
        roots.push_back(low + (high - low) / 2);
    }
    return roots;
}

// Where a cubic's derivative vanishes: a double root, which no sign change shows, is one.
std::vector<double> CriticalPoints(const Polynomial& p) {
    const double a = 3 * ToDouble(p.At(3)), b = 2 * ToDouble(p.At(2)), c = ToDouble(p.At(1));
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) {
        return {};
    }
    const double root = std::sqrt(discriminant);
    return {(-b - root) / (2 * a), (-b + root) / (2 * a)};
}

// The nearest fraction with a small denominator, by continued fractions.
std::optional<Rational> NearbyFraction(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 1e15) {
        return std::nullopt;
    }
    Integer h0 = 0, h1 = 1, k0 = 1, k1 = 0;
    double x = value;
    for (int step = 0; step < 40; ++step) {
        const double whole = std::floor(x);
        const Integer a(static_cast<long long>(whole));
        const Integer h2 = a * h1 + h0, k2 = a * k1 + k0;
        h0 = h1;
        h1 = h2;
        k0 = k1;
        k1 = k2;
        if (std::fabs(ToDouble(Rational(h1, k1)) - value) <= 1e-12 * (1 + std::fabs(value)) ||
            x == whole) {
            return Rational(h1, k1);
        }
        x = 1 / (x - whole);
        if (!std::isfinite(x)) {
            break;
        }
    }
    return std::nullopt;
}

// A quadratic's roots, +√Delta first.
std::vector<ExactReal> QuadraticRoots(const Polynomial& p) {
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

std::vector<ExactReal> CubicRoots(const Polynomial& p) {
    std::vector<double> guesses = CubicRootsNumerically(p);
    const std::vector<double> critical = CriticalPoints(p);
    guesses.insert(guesses.end(), critical.begin(), critical.end());
    for (const double guess : guesses) {
        const std::optional<Rational> root = NearbyFraction(guess);
        if (!root || ValueAt(p, *root) != 0) {
            continue;
        }
        // p = (t - root)·(a t² + b t + c), by synthetic division.
        const Rational a = p.At(3);
        const Rational b = p.At(2) + a * *root;
        const Rational c = p.At(1) + b * *root;
        std::vector<ExactReal> roots{ExactOf(*root)};
        for (const ExactReal& other : RealRoots(Polynomial({c, b, a}))) {
            if (!(other.Exact && *other.Exact == RationalSurd(*root))) {
                roots.push_back(other);
            }
        }
        return roots;
    }
    std::vector<ExactReal> roots;
    for (const double value : CubicRootsNumerically(p)) {
        roots.push_back({value, std::nullopt});
    }
    return roots;
}

} // namespace

Polynomial::Polynomial(Rational constant) : Terms{std::move(constant)} {
    Trim(Terms);
}

Polynomial::Polynomial(std::vector<Rational> terms) : Terms(std::move(terms)) {
    Trim(Terms);
}

Polynomial Polynomial::Scaled(const Rational& factor) const {
    return *this * Polynomial(factor);
}

Polynomial Linear(const Rational& a, const Rational& b) {
    return Polynomial(std::vector<Rational>{a, b});
}

Rational Polynomial::At(int power) const {
    return power >= 0 && power < static_cast<int>(Terms.size())
               ? Terms[static_cast<std::size_t>(power)]
               : Rational(0);
}

Polynomial Variable() {
    return Polynomial(std::vector<Rational>{0, 1});
}

Polynomial operator+(const Polynomial& p, const Polynomial& q) {
    std::vector<Rational> terms(std::max(p.Terms.size(), q.Terms.size()));
    for (std::size_t i = 0; i < terms.size(); ++i) {
        terms[i] = p.At(static_cast<int>(i)) + q.At(static_cast<int>(i));
    }
    return Polynomial(std::move(terms));
}

Polynomial operator-(const Polynomial& p, const Polynomial& q) {
    return p + q.Scaled(-1);
}

Polynomial operator*(const Polynomial& p, const Polynomial& q) {
    if (p.Terms.empty() || q.Terms.empty()) {
        return {};
    }
    std::vector<Rational> terms(p.Terms.size() + q.Terms.size() - 1);
    for (std::size_t i = 0; i < p.Terms.size(); ++i) {
        for (std::size_t j = 0; j < q.Terms.size(); ++j) {
            terms[i + j] += p.Terms[i] * q.Terms[j];
        }
    }
    return Polynomial(std::move(terms));
}

// From the leading term down, so that a constant stays exact at a t known only in decimals.
ExactReal ValueAt(const Polynomial& p, const ExactReal& t) {
    if (p.Terms.empty()) {
        return ExactOf(0);
    }
    ExactReal value = ExactOf(p.Terms.back());
    for (auto term = p.Terms.rbegin() + 1; term != p.Terms.rend(); ++term) {
        value = value * t + ExactOf(*term);
    }
    return value;
}

Rational ValueAt(const Polynomial& p, const Rational& t) {
    Rational value = 0;
    for (auto term = p.Terms.rbegin(); term != p.Terms.rend(); ++term) {
        value = value * t + *term;
    }
    return value;
}

double ValueAt(const Polynomial& p, double t) {
    double value = 0;
    for (auto term = p.Terms.rbegin(); term != p.Terms.rend(); ++term) {
        value = value * t + ToDouble(*term);
    }
    return value;
}

Surd ValueAt(const Polynomial& p, const Surd& t) {
    Surd value = RationalSurd(0);
    for (auto term = p.Terms.rbegin(); term != p.Terms.rend(); ++term) {
        value = *Sum(*Product(value, t), RationalSurd(*term));
    }
    return value;
}

Rational DiscriminantOf(const Polynomial& p) {
    return p.At(1) * p.At(1) - 4 * p.At(0) * p.At(2);
}

std::vector<ExactReal> RealRoots(const Polynomial& p) {
    switch (p.Degree()) {
    case 1:
        return {ExactOf(-p.At(0) / p.At(1))};
    case 2:
        return QuadraticRoots(p);
    case 3: {
        std::vector<ExactReal> roots = CubicRoots(p);
        std::sort(roots.begin(), roots.end(),
                  [](const ExactReal& x, const ExactReal& y) { return x.Decimal < y.Decimal; });
        return roots;
    }
    default:
        return {};
    }
}

std::vector<ExactReal> AscendingRealRoots(const Polynomial& p) {
    std::vector<ExactReal> roots = RealRoots(p);
    std::sort(roots.begin(), roots.end(),
              [](const ExactReal& x, const ExactReal& y) { return x.Decimal < y.Decimal; });
    return roots;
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

Polynomial Primitive(const Polynomial& p) {
    return p.Scaled(PrimitiveFactor({p.Terms.rbegin(), p.Terms.rend()}));
}

std::string PolynomialText(const Polynomial& p, std::string_view variable) {
    std::vector<Term> terms;
    for (int power = p.Degree(); power >= 0; --power) {
        terms.push_back({p.At(power), PowerText(variable, power)});
    }
    return SumText(terms);
}

ParametricQuadratic Primitive(const ParametricQuadratic& q) {
    const Rational factor = PrimitiveFactor(ReadingOrder(q));
    return {q[0].Scaled(factor), q[1].Scaled(factor), q[2].Scaled(factor)};
}

std::string ParametricText(const ParametricQuadratic& q, std::string_view variable,
                           std::string_view parameter) {
    std::vector<Term> terms;
    for (int power = 2; power >= 0; --power) {
        const Polynomial& coefficient = q[static_cast<std::size_t>(power)];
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
            {sign, "(" + PolynomialText(coefficient.Scaled(sign), parameter) + ")" + x});
    }
    return SumText(terms);
}
