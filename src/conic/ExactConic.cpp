#include "conic/ExactConic.h"

ConicMatrix MatrixOf(const ExactTerms& t) {
    const double a = ToDouble(t[0]), halfB = ToDouble(t[1] / 2), c = ToDouble(t[2]);
    const double halfD = ToDouble(t[3] / 2), halfE = ToDouble(t[4] / 2), f = ToDouble(t[5]);
    return {a, halfB, halfD, halfB, c, halfE, halfD, halfE, f};
}

ExactTerms StartTerms() {
    return {1, 2, 0, 3, 4, 0};
}
