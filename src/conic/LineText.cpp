#include "conic/LineText.h"

#include "conic/NumberFormat.h"

#include <cmath>

std::string LineEquationText(LineCoeffs line) {
    if (line.a == 0 && line.b == 0) {
        return "retta indefinita";
    }
    if (line.b == 0) {
        return "x = " + NumberText(PlainZero(-line.c / line.a));
    }
    const double slope = PlainZero(-line.a / line.b);
    const double intercept = PlainZero(-line.c / line.b);
    std::string text = "y = ";
    if (std::fabs(slope) <= EPS_ZERO) {
        return text + NumberText(intercept);
    }
    // Written as negated tests, so that a value that is not a number still shows.
    if (std::fabs(slope + 1) <= EPS_ZERO) {
        text += '-';
    } else if (!(std::fabs(slope - 1) <= EPS_ZERO)) {
        text += NumberText(slope) + '*';
    }
    text += 'x';
    if (std::fabs(intercept) <= EPS_ZERO) {
        return text;
    }
    if (intercept > 0 || !std::isfinite(intercept)) {
        text += '+';
    }
    return text + NumberText(intercept);
}
