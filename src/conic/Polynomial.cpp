#include "conic/Polynomial.h"

#include <algorithm>
#include <cmath>

namespace {

const Rational ZERO = 0;

// The numeric real roots of a cubic, by bisection between the critical points: plain and
// sure, and more than precise enough to be checked exactly.
std::vector<double> CubicRootsNumerically(const Polynomial& p) {
    // Normalised: t³ + a t² + b t + c.
    const double lead = ToDouble(p[3]);
    const double a = ToDouble(p[2]) / lead, b = ToDouble(p[1]) / lead, c = ToDouble(p[0]) / lead;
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
    const double a = 3 * ToDouble(p[3]), b = 2 * ToDouble(p[2]), c = ToDouble(p[1]);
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

std::vector<ExactReal> QuadraticRoots(const Rational& a, const Rational& b, const Rational& c) {
    const Rational discriminant = b * b - 4 * a * c;
    if (discriminant < 0) {
        return {};
    }
    const Rational twoA = 2 * a;
    const std::optional<Surd> root = SquareRootOf(discriminant);
    const double numericRoot = std::sqrt(ToDouble(discriminant));
    std::vector<ExactReal> roots;
    for (const int sign : {-1, 1}) {
        ExactReal r;
        r.Decimal = (-ToDouble(b) + sign * numericRoot) / ToDouble(twoA);
        if (root) {
            r.Exact = Scaled(*Sum(RationalSurd(-b), Scaled(*root, sign)), 1 / twoA);
        }
        roots.push_back(r);
        if (discriminant == 0) {
            break;
        }
    }
    std::sort(roots.begin(), roots.end(),
              [](const ExactReal& x, const ExactReal& y) { return x.Decimal < y.Decimal; });
    return roots;
}

std::string Monomial(const std::string& variable, int power) {
    static const char* const POWERS[] = {"", "", "²", "³"};
    return power == 0 ? "" : variable + POWERS[power];
}

} // namespace

Polynomial::Polynomial(std::vector<Rational> coefficients) : Coefficients(std::move(coefficients)) {
    while (!Coefficients.empty() && Coefficients.back() == 0) {
        Coefficients.pop_back();
    }
}

const Rational& Polynomial::operator[](int power) const {
    return power >= 0 && power <= Degree() ? Coefficients[static_cast<std::size_t>(power)] : ZERO;
}

Rational Polynomial::At(const Rational& t) const {
    Rational value = 0;
    for (int power = Degree(); power >= 0; --power) {
        value = value * t + (*this)[power];
    }
    return value;
}

double Polynomial::At(double t) const {
    double value = 0;
    for (int power = Degree(); power >= 0; --power) {
        value = value * t + ToDouble((*this)[power]);
    }
    return value;
}

Surd Polynomial::At(const Surd& t) const {
    Surd value = RationalSurd(0);
    for (int power = Degree(); power >= 0; --power) {
        value = *Sum(*Product(value, t), RationalSurd((*this)[power]));
    }
    return value;
}

Polynomial Polynomial::operator+(const Polynomial& other) const {
    std::vector<Rational> sum(static_cast<std::size_t>(std::max(Degree(), other.Degree()) + 1));
    for (std::size_t i = 0; i < sum.size(); ++i) {
        sum[i] = (*this)[static_cast<int>(i)] + other[static_cast<int>(i)];
    }
    return Polynomial(std::move(sum));
}

Polynomial Polynomial::operator*(const Polynomial& other) const {
    if (Degree() < 0 || other.Degree() < 0) {
        return {};
    }
    std::vector<Rational> product(static_cast<std::size_t>(Degree() + other.Degree() + 1));
    for (int i = 0; i <= Degree(); ++i) {
        for (int j = 0; j <= other.Degree(); ++j) {
            product[static_cast<std::size_t>(i + j)] += (*this)[i] * other[j];
        }
    }
    return Polynomial(std::move(product));
}

Polynomial Polynomial::Scaled(const Rational& factor) const {
    std::vector<Rational> scaled = Coefficients;
    for (Rational& c : scaled) {
        c *= factor;
    }
    return Polynomial(std::move(scaled));
}

Polynomial Linear(const Rational& a, const Rational& b) {
    return Polynomial({a, b});
}

std::vector<ExactReal> RealRoots(const Polynomial& p) {
    switch (p.Degree()) {
    case 1: {
        const Rational root = -p[0] / p[1];
        return {ExactOf(RationalSurd(root))};
    }
    case 2:
        return QuadraticRoots(p[2], p[1], p[0]);
    case 3:
        break;
    default:
        return {};
    }
    std::vector<double> guesses = CubicRootsNumerically(p);
    const std::vector<double> critical = CriticalPoints(p);
    guesses.insert(guesses.end(), critical.begin(), critical.end());
    for (const double guess : guesses) {
        const std::optional<Rational> root = NearbyFraction(guess);
        if (!root || p.At(*root) != 0) {
            continue;
        }
        // p = (t - root)·(a t² + b t + c), by synthetic division.
        const Rational a = p[3];
        const Rational b = p[2] + a * *root;
        const Rational c = p[1] + b * *root;
        std::vector<ExactReal> roots{ExactOf(RationalSurd(*root))};
        for (const ExactReal& other : QuadraticRoots(a, b, c)) {
            if (!(other.Exact && *other.Exact == RationalSurd(*root))) {
                roots.push_back(other);
            }
        }
        std::sort(roots.begin(), roots.end(),
                  [](const ExactReal& x, const ExactReal& y) { return x.Decimal < y.Decimal; });
        return roots;
    }
    std::vector<ExactReal> roots;
    for (const double value : CubicRootsNumerically(p)) {
        roots.push_back({value, std::nullopt});
    }
    return roots;
}

std::string PolynomialText(const Polynomial& p, const std::string& variable) {
    std::string text;
    for (int power = p.Degree(); power >= 0; --power) {
        const Rational& c = p[power];
        if (c == 0) {
            continue;
        }
        const bool negative = c < 0;
        text += text.empty() ? (negative ? "-" : "") : (negative ? " - " : " + ");
        const Rational magnitude = negative ? Rational(-c) : c;
        if (magnitude != 1 || power == 0) {
            // "1/4·k", not "1/4k", which reads as a quotient by 4k.
            const bool fraction = denominator(magnitude) != 1;
            text += RationalText(magnitude) + (fraction && power > 0 ? "·" : "");
        }
        text += Monomial(variable, power);
    }
    return text.empty() ? "0" : text;
}
