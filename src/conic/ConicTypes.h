#pragma once

#include <array>

// The one tolerance of the program.
inline constexpr double EPS_ZERO = 1e-10;

// a11 x^2 + 2 a12 xy + a22 y^2 + 2 a13 x + 2 a23 y + a33 = 0, kept symmetric.
// Start value: x^2 + 2xy + 3x + 4y = 0.
struct ConicMatrix {
    double a11 = 1, a12 = 1, a13 = 1.5;
    double a21 = 1, a22 = 0, a23 = 2;
    double a31 = 1.5, a32 = 2, a33 = 0;
    bool operator==(const ConicMatrix&) const = default;
};

// The line a x + b y + c = 0, not normalised.
// a x² + b xy + c y² + d x + e y + f = 0 in doubles, in this order.
using TermValues = std::array<double, 6>;

// The matrix holds half of the xy, x and y coefficients in both symmetric entries.
inline ConicMatrix MatrixOf(const TermValues& t) {
    const double a12 = t[1] / 2, a13 = t[3] / 2, a23 = t[4] / 2;
    return {t[0], a12, a13, a12, t[2], a23, a13, a23, t[5]};
}

struct LineCoeffs {
    double a = 0, b = 0, c = 0;
};

struct LinePair {
    LineCoeffs First, Second;
};

struct PlanePoint {
    double X = 0, Y = 0;
};
