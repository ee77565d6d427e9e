#include "conic/ExactGeometry.h"

#include <algorithm>

namespace {

Integer Gcd(const Integer& m, const Integer& n) {
    return boost::multiprecision::gcd(m, n);
}

Integer Lcm(const Integer& m, const Integer& n) {
    return m / Gcd(m, n) * n;
}

// |factor| before its name: "", "4", "(1/2)"; the constant term always has its number.
std::string MagnitudeText(const Rational& magnitude, const std::string& name) {
    if (name.empty()) {
        return RationalText(magnitude);
    }
    if (magnitude == 1) {
        return "";
    }
    const std::string number = RationalText(magnitude);
    return boost::multiprecision::denominator(magnitude) == 1 ? number : "(" + number + ")";
}

} // namespace

Rational SquaredDistance(const ExactPoint& p, const ExactPoint& q) {
    const Rational dx = p.X - q.X, dy = p.Y - q.Y;
    return dx * dx + dy * dy;
}

bool AreCollinear(const ExactPoint& p, const ExactPoint& q, const ExactPoint& r) {
    return (q.X - p.X) * (r.Y - p.Y) == (q.Y - p.Y) * (r.X - p.X);
}

Rational ValueAt(const ExactLine& line, const ExactPoint& point) {
    return line.A * point.X + line.B * point.Y + line.C;
}

bool IsLine(const ExactLine& line) {
    return line.A != 0 || line.B != 0;
}

bool AreParallel(const ExactLine& first, const ExactLine& second) {
    return first.A * second.B == first.B * second.A;
}

ExactTerms SquaredDistanceTerms(const ExactPoint& point) {
    return {1, 0, 1, -2 * point.X, -2 * point.Y, point.X * point.X + point.Y * point.Y};
}

ExactTerms ProductOfLines(const ExactLine& l, const ExactLine& m) {
    return {
        l.A * m.A, l.A * m.B + l.B * m.A, l.B * m.B, l.A * m.C + l.C * m.A, l.B * m.C + l.C * m.B,
        l.C * m.C};
}

ExactTerms Combination(const Rational& s, const ExactTerms& first, const Rational& t,
                       const ExactTerms& second) {
    ExactTerms sum;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        sum[i] = s * first[i] + t * second[i];
    }
    return sum;
}

std::vector<Rational> IntegerMultiple(std::vector<Rational> values) {
    Integer denominators = 1, numerators = 0;
    for (const Rational& v : values) {
        denominators = Lcm(denominators, boost::multiprecision::denominator(v));
        numerators = Gcd(numerators, boost::multiprecision::numerator(v));
    }
    if (numerators == 0) {
        return values;
    }
    const Rational factor(denominators, numerators);
    for (Rational& v : values) {
        v *= factor;
    }
    return values;
}

std::string LinearText(const std::vector<Rational>& factors,
                       const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        if (factors[i] == 0) {
            continue;
        }
        const bool negative = factors[i] < 0;
        text += text.empty() ? (negative ? "-" : "") : (negative ? " - " : " + ");
        text += MagnitudeText(negative ? Rational(-factors[i]) : factors[i], names[i]) + names[i];
    }
    return text.empty() ? "0" : text;
}

ExactTerms IntegerTerms(const ExactTerms& terms) {
    const std::vector<Rational> multiple = IntegerMultiple({terms.begin(), terms.end()});
    const auto first =
        std::find_if(multiple.begin(), multiple.end(), [](const Rational& v) { return v != 0; });
    const int sign = first != multiple.end() && *first < 0 ? -1 : 1;
    ExactTerms integers;
    for (std::size_t i = 0; i < integers.size(); ++i) {
        integers[i] = sign * multiple[i];
    }
    return integers;
}

std::string ExactEquationText(const ExactTerms& terms) {
    return LinearText({terms.begin(), terms.end()}, {"x²", "xy", "y²", "x", "y", ""}) + " = 0";
}

std::string ExactPointText(const ExactPoint& point) {
    return "(" + RationalText(point.X) + " ; " + RationalText(point.Y) + ")";
}

ExactLine IntegerLine(const ExactLine& line) {
    std::vector<Rational> v = IntegerMultiple({line.A, line.B, line.C});
    if (v[0] < 0 || (v[0] == 0 && v[1] < 0)) {
        for (Rational& x : v) {
            x = -x;
        }
    }
    return {v[0], v[1], v[2]};
}

std::string ExactLineText(const ExactLine& line) {
    const ExactLine n = IntegerLine(line);
    return LinearText({n.A, n.B, n.C}, {"x", "y", ""}) + " = 0";
}

std::string ShiftedSquareText(const std::string& name, const Rational& shift) {
    if (shift == 0) {
        return name + "²";
    }
    return "(" + name + (shift > 0 ? " - " : " + ") + RationalText(abs(shift)) + ")²";
}
