#include "conic/ReducedEquation.h"

#include "conic/NumberFormat.h"

namespace {

std::string Over(const std::string& square, const std::string& denominator) {
    return denominator == "1" ? square : square + "/" + denominator;
}

} // namespace

std::string ReducedEquationText(const ReducedForm& form) {
    const std::string first = RealToText(form.First);
    const std::string second = RealToText(form.Second);
    const ReducedForm::Shape shape = form.Of;
    switch (shape) {
    case ReducedForm::Shape::Circle:
        return "X² + Y² = " + first;
    case ReducedForm::Shape::Ellipse:
    case ReducedForm::Shape::Hyperbola:
        return Over("X²", first) + (shape == ReducedForm::Shape::Hyperbola ? " - " : " + ") +
               Over("Y²", second) + " = 1";
    case ReducedForm::Shape::Parabola:
        break;
    }
    return "Y² = " + (first == "1" ? std::string() : first) + "X";
}
