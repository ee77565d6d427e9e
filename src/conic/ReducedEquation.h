#pragma once

#include <string>

// The conic's equation in its own axes X, Y: X² + Y² = First (a circle, First = r²),
// X²/First ± Y²/Second = 1 (an ellipse or a hyperbola, First = a², Second = b²),
// Y² = First·X (a parabola, First = 2p).
struct ReducedForm {
    enum class Shape { Circle, Ellipse, Hyperbola, Parabola };
    Shape Of = Shape::Circle;
    double First = 0, Second = 0;
};

// UTF-8, with X² and Y², a coefficient or denominator of 1 left out: "Y² = X", "X²/4 + Y² = 1".
std::string ReducedEquationText(const ReducedForm& form);
