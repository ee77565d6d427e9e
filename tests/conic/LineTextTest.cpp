#include "conic/LineText.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct LineCase {
    LineCoeffs Line;
    const char* Text;
};

TEST(LineEquationText, WritesTheExplicitForm) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const LineCase cases[] = {
        {{1, 0, -2}, "x = 2"},
        {{2, 0, 0}, "x = 0"},
        {{0, 1, -3}, "y = 3"},
        {{0, -1, 0}, "y = 0"},
        {{2, -1, 3}, "y = 2*x+3"},
        {{1, 1, 0}, "y = -x"},
        {{-1, 1, 2}, "y = x-2"},
        {{0.5, 1, 0}, "y = -0.5*x"},
        {{3, -2, -1}, "y = 1.5*x-0.5"},
        // Slopes and intercepts within EPS_ZERO of 0, 1 and -1.
        {{1e-12, 1, -1}, "y = 1"},
        {{-1.00000000001, 1, 0}, "y = x"},
        {{0.99999999999, 1, 0}, "y = -x"},
        {{-2, 1, 1e-11}, "y = 2*x"},
        {{0, 1, 5e-11}, "y = -5.0000000000E-11"},
        {{-1, 0, 0}, "x = 0"},
        {{-2, 1, -1e13}, "y = 2*x+ 1.0000000000E+13"},
        {{-2, 1, 1e13}, "y = 2*x-1.0000000000E+13"},
        // What must never reach the screen as an equation or as "nan".
        {{0, 0, 1}, "retta indefinita"},
        {{nan, 1, 0}, "y = indefinito*x"},
        {{-2, 1, nan}, "y = 2*x+indefinito"},
        {{1, 0, std::numeric_limits<double>::infinity()}, "x = indefinito"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(LineEquationText(c.Line), c.Text)
            << c.Line.a << ", " << c.Line.b << ", " << c.Line.c;
    }
}

} // namespace
