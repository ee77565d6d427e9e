#include "conic/ExactReal.h"

#include <cmath>

namespace {

// The decimal from the exact form where there is one: no rounding carried through the steps.
ExactReal Combined(double decimal, const std::optional<Surd>& exact) {
    return exact ? ExactOf(*exact) : ExactReal{decimal, std::nullopt};
}

template <typename Operation>
std::optional<Surd> BothExact(const ExactReal& x, const ExactReal& y, Operation operation) {
    if (!x.Exact || !y.Exact) {
        return std::nullopt;
    }
    return operation(*x.Exact, *y.Exact);
}

} // namespace

ExactReal ExactOf(const Rational& value) {
    return ExactOf(RationalSurd(value));
}

ExactReal ExactOf(const Surd& value) {
    return {ToDouble(value), value};
}

ExactReal operator+(const ExactReal& x, const ExactReal& y) {
    return Combined(x.Decimal + y.Decimal, BothExact(x, y, Sum));
}

ExactReal operator-(const ExactReal& x) {
    return x.Exact ? ExactOf(Negated(*x.Exact)) : ExactReal{-x.Decimal, std::nullopt};
}

ExactReal operator-(const ExactReal& x, const ExactReal& y) {
    return x + -y;
}

ExactReal operator*(const ExactReal& x, const ExactReal& y) {
    return Combined(x.Decimal * y.Decimal, BothExact(x, y, Product));
}

ExactReal operator/(const ExactReal& x, const ExactReal& y) {
    return Combined(x.Decimal / y.Decimal, BothExact(x, y, Quotient));
}

ExactReal SquareRoot(const ExactReal& x) {
    if (x.Exact && x.Exact->IsRational()) {
        if (const auto root = SquareRootOf(x.Exact->P)) {
            return ExactOf(*root);
        }
    }
    return {std::sqrt(x.Decimal), std::nullopt};
}

ExactReal Magnitude(const ExactReal& x) {
    return SignOf(x) < 0 ? -x : x;
}

int SignOf(const ExactReal& x) {
    if (x.Exact) {
        return SignOf(*x.Exact);
    }
    return (x.Decimal > 0) - (x.Decimal < 0);
}

std::string ExactText(const ExactReal& x) {
    return x.Exact ? SurdText(*x.Exact) : NumberText(x.Decimal);
}

std::string ValueText(const ExactReal& x) {
    if (x.Exact && x.Exact->IsRational() && boost::multiprecision::denominator(x.Exact->P) == 1) {
        return SurdText(*x.Exact);
    }
    return x.Exact ? SurdText(*x.Exact) + " ≈ " + NumberText(x.Decimal) : NumberText(x.Decimal);
}
