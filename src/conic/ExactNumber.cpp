#include "conic/ExactNumber.h"

#include <array>
#include <cmath>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

Integer PowerOfTen(unsigned exponent) {
    return boost::multiprecision::pow(Integer(10), exponent);
}

// The square factors of n > 0 found by trial division; the rest is square-free when it is
// below the square of the largest divisor tried, or a perfect square.
constexpr unsigned LARGEST_TRIAL_DIVISOR = 100000;

struct SquareSplit {
    Integer Outside = 1, Inside = 1; // n = Outside² · Inside
};

std::optional<SquareSplit> SplitSquares(Integer n) {
    SquareSplit split;
    for (unsigned d = 2; d <= LARGEST_TRIAL_DIVISOR && Integer(d) * d <= n; d += d == 2 ? 1 : 2) {
        const Integer square = Integer(d) * d;
        while (n % square == 0) {
            n /= square;
            split.Outside *= d;
        }
        if (n % d == 0) {
            n /= d;
            split.Inside *= d;
        }
    }
    const Integer root = boost::multiprecision::sqrt(n);
    if (root * root == n) {
        split.Outside *= root;
    } else if (n < Integer(LARGEST_TRIAL_DIVISOR) * LARGEST_TRIAL_DIVISOR) {
        split.Inside *= n;
    } else {
        return std::nullopt;
    }
    return split;
}

std::string IntegerText(const Integer& n) {
    return n.str();
}

// q√r without its sign: "√5", "2√5", "√5/3", "3√2/2".
std::string RootTermText(const Rational& q, const Integer& r) {
    const Integer top = boost::multiprecision::abs(boost::multiprecision::numerator(q));
    const Integer bottom = boost::multiprecision::denominator(q);
    std::string text = (top == 1 ? "" : IntegerText(top)) + "√" + IntegerText(r);
    return bottom == 1 ? text : text + "/" + IntegerText(bottom);
}

} // namespace

std::optional<Rational> ParseRational(std::string_view text, DecimalMark marks) {
    if (!ParseReal(text, marks)) {
        return std::nullopt;
    }
    // ParseReal has checked the syntax: blanks, sign, digits, one mark, an exponent.
    std::size_t at = text.find_first_not_of(' ');
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    Integer digits = 0;
    int exponent = 0;
    for (; at < text.size() && (IsDigit(text[at]) || text[at] == '.' || text[at] == ','); ++at) {
        if (!IsDigit(text[at])) {
            continue;
        }
        digits = digits * 10 + (text[at] - '0');
        if (text.substr(0, at).find_first_of(".,") != std::string_view::npos) {
            --exponent;
        }
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        exponent += std::stoi(std::string(text.substr(at + 1)));
    }
    Rational value = exponent >= 0 ? Rational(digits * PowerOfTen(static_cast<unsigned>(exponent)))
                                   : Rational(digits, PowerOfTen(static_cast<unsigned>(-exponent)));
    return negative ? Rational(-value) : value;
}

Rational ShownRational(double value) {
    if (const auto shown = ParseRational(NumberText(value))) {
        return *shown;
    }
    return Rational(value);
}

double ToDouble(const Rational& value) {
    return value.convert_to<double>();
}

std::string RationalText(const Rational& value) {
    const Integer top = boost::multiprecision::numerator(value);
    const Integer bottom = boost::multiprecision::denominator(value);
    return bottom == 1 ? IntegerText(top) : IntegerText(top) + "/" + IntegerText(bottom);
}

Surd RationalSurd(const Rational& value) {
    return {value, 0, 1};
}

std::optional<Surd> SquareRootOf(const Rational& value) {
    if (value < 0) {
        return std::nullopt;
    }
    if (value == 0) {
        return RationalSurd(0);
    }
    // √(a/b) = √(a·b)/b.
    const Integer bottom = boost::multiprecision::denominator(value);
    const auto split = SplitSquares(boost::multiprecision::numerator(value) * bottom);
    if (!split) {
        return std::nullopt;
    }
    const Rational factor(split->Outside, bottom);
    if (split->Inside == 1) {
        return RationalSurd(factor);
    }
    return Surd{0, factor, split->Inside};
}

std::optional<Surd> Sum(const Surd& x, const Surd& y) {
    if (x.IsRational()) {
        return Surd{x.P + y.P, y.Q, y.R};
    }
    if (y.IsRational() || x.R == y.R) {
        const Surd sum{x.P + y.P, x.Q + y.Q, x.R};
        return sum.Q == 0 ? RationalSurd(sum.P) : sum;
    }
    return std::nullopt;
}

std::optional<Surd> Product(const Surd& x, const Surd& y) {
    if (x.IsRational()) {
        return Scaled(y, x.P);
    }
    if (y.IsRational()) {
        return Scaled(x, y.P);
    }
    if (x.R != y.R) {
        return std::nullopt;
    }
    // (p + q√r)(s + t√r) = ps + qtr + (pt + qs)√r.
    const Surd product{x.P * y.P + x.Q * y.Q * Rational(x.R), x.P * y.Q + x.Q * y.P, x.R};
    return product.Q == 0 ? RationalSurd(product.P) : product;
}

std::optional<Surd> Quotient(const Surd& x, const Surd& y) {
    if (y.IsRational()) {
        return y.P == 0 ? std::nullopt : std::optional<Surd>{Scaled(x, 1 / y.P)};
    }
    // Times the conjugate: (p + q√r)(p - q√r) = p² - q²r, never 0 for a square-free r > 1.
    const auto top = Product(x, Surd{y.P, -y.Q, y.R});
    if (!top) {
        return std::nullopt;
    }
    return Scaled(*top, 1 / (y.P * y.P - y.Q * y.Q * Rational(y.R)));
}

Surd Negated(const Surd& x) {
    return {-x.P, -x.Q, x.R};
}

Surd Scaled(const Surd& x, const Rational& factor) {
    if (factor == 0 || x.IsRational()) {
        return RationalSurd(x.P * factor);
    }
    return {x.P * factor, x.Q * factor, x.R};
}

double ToDouble(const Surd& value) {
    return ToDouble(value.P) + ToDouble(value.Q) * std::sqrt(value.R.convert_to<double>());
}

std::string SurdText(const Surd& value) {
    if (value.IsRational()) {
        return RationalText(value.P);
    }
    const std::string root = RootTermText(value.Q, value.R);
    if (value.P == 0) {
        return value.Q < 0 ? "-" + root : root;
    }
    return RationalText(value.P) + (value.Q < 0 ? " - " : " + ") + root;
}

int SignOf(const Surd& value) {
    const int p = value.P.sign();
    const int q = value.Q.sign();
    if (q == 0 || p == q) {
        return p != 0 ? p : q;
    }
    if (p == 0) {
        return q;
    }
    // Opposite signs: compare p² with q²r.
    const Rational rootPart = value.Q * value.Q * Rational(value.R);
    const Rational rationalPart = value.P * value.P;
    if (rationalPart == rootPart) {
        return 0;
    }
    return rationalPart > rootPart ? p : q;
}
