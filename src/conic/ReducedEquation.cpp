#include "conic/ReducedEquation.h"

#include "conic/NumberFormat.h"

std::string ReducedEquationText(const ReducedForm& form) {
    switch (form.Of) {
    case ReducedForm::Shape::Circle:
        return "X² + Y² = " + RealToText(form.First);
    case ReducedForm::Shape::Ellipse:
    case ReducedForm::Shape::Hyperbola:
        return "X²/" + RealToText(form.First) +
               (form.Of == ReducedForm::Shape::Hyperbola ? " - Y²/" : " + Y²/") +
               RealToText(form.Second) + " = 1";
    case ReducedForm::Shape::Parabola:
        break;
    }
    return "Y² = " + RealToText(form.First) + "X";
}
