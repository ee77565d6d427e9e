#include "conic/ExactPlane.h"

namespace {

// " + 3", " - √5", " - 1 + √5": each term of p + q√r with its own sign.
std::string AddedTermsText(const Surd& value) {
    std::string text;
    auto add = [&](const Surd& term) {
        const int sign = SignOf(term);
        if (sign == 0) {
            return;
        }
        text += (sign < 0 ? " - " : " + ") + SurdText(sign < 0 ? Negated(term) : term);
    };
    add(RationalSurd(value.P));
    add(Surd{0, value.Q, value.R});
    return text;
}

} // namespace

std::string ExactPointText(const SurdPoint& point) {
    return "(" + SurdText(point.X) + " ; " + SurdText(point.Y) + ")";
}

std::string FactorText(const Surd& value) {
    const bool sum = !value.IsRational() && value.P != 0;
    return sum ? "(" + SurdText(value) + ")" : SurdText(value);
}

std::string ExactLineText(const SurdLine& line) {
    if (line.Vertical) {
        return "x = " + SurdText(line.Intercept);
    }
    std::string text = "y = ";
    if (SignOf(line.Slope) == 0) {
        return text + SurdText(line.Intercept);
    }
    if (line.Slope == RationalSurd(-1)) {
        text += "-x";
    } else if (line.Slope == RationalSurd(1)) {
        text += "x";
    } else {
        text += FactorText(line.Slope) + (line.Slope.IsInteger() ? "x" : "·x");
    }
    return text + AddedTermsText(line.Intercept);
}
