#pragma once

#include "conic/ConicTypes.h"

// The conic a x^2 + b xy + c y^2 + d x + e y + f = 0.
inline ConicMatrix Conic(double a, double b, double c, double d, double e, double f) {
    return {a, b / 2, d / 2, b / 2, c, e / 2, d / 2, e / 2, f};
}
