#include "conic/WorkingLine.h"

namespace {

bool IsInteger(const Surd& value) {
    return value.IsRational() && boost::multiprecision::denominator(value.P) == 1;
}

// The slope's term: "x", "-x", "2x", "1/2·x", "√2·x", "(1 + √2)x".
std::string SlopeTermText(const ExactReal& slope) {
    const std::string text = ExactText(slope);
    if (!slope.Exact) {
        return text + "·x";
    }
    if (IsInteger(*slope.Exact)) {
        return text == "1" ? "x" : text == "-1" ? "-x" : text + "x";
    }
    if (slope.Exact->IsRational() || slope.Exact->P == 0) {
        return text + "·x";
    }
    return "(" + text + ")x";
}

} // namespace

WorkingLine ExactOf(const RationalLine& line) {
    return {ExactOf(line.A), ExactOf(line.B), ExactOf(line.C)};
}

LineCoeffs DecimalOf(const WorkingLine& line) {
    return {line.A.Decimal, line.B.Decimal, line.C.Decimal};
}

PlanePoint DecimalOf(const WorkingPoint& point) {
    return {point.X.Decimal, point.Y.Decimal};
}

std::string ExactLineText(const WorkingLine& line) {
    if (SignOf(line.B) == 0) {
        return "x = " + ExactText(-line.C / line.A);
    }
    const ExactReal slope = -line.A / line.B;
    const ExactReal intercept = -line.C / line.B;
    if (SignOf(slope) == 0) {
        return "y = " + ExactText(intercept);
    }
    std::string text = "y = " + SlopeTermText(slope);
    if (SignOf(intercept) == 0) {
        return text;
    }
    // The intercept's own leading sign becomes the operator: "-1 + √2" gives " - 1 + √2".
    const std::string constant = ExactText(intercept);
    return text + (constant[0] == '-' ? " - " + constant.substr(1) : " + " + constant);
}

std::string ExactPointText(const WorkingPoint& point) {
    return "(" + ExactText(point.X) + " ; " + ExactText(point.Y) + ")";
}
