#include "conic/ExactConic.h"

#include "conic/ExactGeometry.h"

#include <algorithm>

ConicMatrix MatrixOf(const ExactTerms& t) {
    const double a = ToDouble(t[0]), halfB = ToDouble(t[1] / 2), c = ToDouble(t[2]);
    const double halfD = ToDouble(t[3] / 2), halfE = ToDouble(t[4] / 2), f = ToDouble(t[5]);
    return {a, halfB, halfD, halfB, c, halfE, halfD, halfE, f};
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
