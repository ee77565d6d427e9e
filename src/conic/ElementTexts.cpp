#include "conic/ElementTexts.h"

#include "conic/ExactPlane.h"
#include "conic/LineText.h"
#include "conic/NumberFormat.h"

#include <algorithm>

namespace {

std::string Number(const std::optional<double>& x) {
    return NumberText(x.value_or(0));
}

// The exact text, then the decimal where the exact one is not already a plain number:
// "√5/3 ≈ 0.7453559925", "2"; the decimal alone where there is no exact form.
std::string Shown(const std::optional<std::string>& exact, const std::string& decimal) {
    if (!exact) {
        return decimal;
    }
    const bool inexact =
        exact->find("√") != std::string::npos || exact->find('/') != std::string::npos;
    return inexact ? *exact + " ≈ " + decimal : *exact;
}

template <typename T, typename Writer>
std::optional<std::string> ExactText(const std::optional<T>& value, Writer write) {
    return value ? std::optional<std::string>{write(*value)} : std::nullopt;
}

template <typename T, typename Writer>
std::optional<std::string> ExactText(const std::vector<T>& values, std::size_t i, Writer write) {
    return i < values.size() ? std::optional<std::string>{write(values[i])} : std::nullopt;
}

// Each element's text from the analysis, exact where it has an exact form.
class ElementValues {
public:
    explicit ElementValues(const AnalysisResults& e)
        : E(e), X(e.Exact ? *e.Exact : ExactElements{}) {}

    std::string Centre() const {
        return Shown(ExactText(X.Centre, ExactPointText), PointText(*E.Centre()));
    }
    std::string Vertex() const {
        return Shown(ExactText(X.Vertex, ExactPointText), PointText(*E.Vertex));
    }
    std::string Value(const std::optional<double>& decimal,
                      std::optional<Surd> ExactElements::*exact) const {
        return Shown(ExactText(X.*exact, SurdText), Number(decimal));
    }
    std::string Focus(std::size_t i) const {
        return Shown(ExactText(X.Foci, i, ExactPointText), PointText(E.Foci[i]));
    }
    std::string VertexOf(std::size_t i) const {
        return Shown(ExactText(X.Vertices, i, ExactPointText), PointText(E.Vertices[i]));
    }
    std::string Directrix(std::size_t i) const {
        return Shown(ExactText(X.Directrices, i, ExactLineText),
                     LineEquationText(E.Directrices[i]));
    }
    std::string Axis() const {
        return Shown(ExactText(X.Axis, ExactLineText), LineEquationText(E.Axes[0]));
    }
    // The exact equation alone: its numbers are what a student writes.
    std::string Reduced() const { return ReducedEquationLine(E); }

private:
    const AnalysisResults& E;
    ExactElements X;
};

std::string Degrees(const std::optional<double>& angle) {
    return Number(angle) + "°";
}

std::vector<ElementLine> CircleLines(const AnalysisResults& e) {
    const ElementValues v(e);
    return {{"Centro:", v.Centre()},
            {"Raggio r =", v.Value(e.Radius(), &ExactElements::Radius)},
            {"Eccentricità e =", Number(e.Eccentricity)},
            {"Fuoco (il centro):", v.Centre()},
            {"Equazione ridotta:", v.Reduced()}};
}

// An ellipse and a hyperbola have the same elements, named after their axes.
std::vector<ElementLine> CentralConicLines(const AnalysisResults& e) {
    const ElementValues v(e);
    const bool hyperbola = e.Kind == ConicKind::Hyperbola;
    std::vector<ElementLine> lines{
        {"Centro:", v.Centre()},
        {hyperbola ? "Semiasse trasverso a =" : "Semiasse maggiore a =",
         v.Value(e.SemiAxisA, &ExactElements::SemiAxisA)},
        {hyperbola ? "Semiasse non trasverso b =" : "Semiasse minore b =",
         v.Value(e.SemiAxisB, &ExactElements::SemiAxisB)},
        {"Semidistanza focale c =", v.Value(e.FocalDistance, &ExactElements::FocalDistance)},
        {"Eccentricità e = c / a =", v.Value(e.Eccentricity, &ExactElements::Eccentricity)},
        {"Fuoco F1:", v.Focus(0)},
        {"Fuoco F2:", v.Focus(1)}};
    using Names = std::vector<const char*>;
    const Names vertexNames =
        hyperbola ? Names{"Vertice V1:", "Vertice V2:"}
                  : Names{"Vertice A1 (asse maggiore):", "Vertice A2 (asse maggiore):",
                          "Vertice B1 (asse minore):", "Vertice B2 (asse minore):"};
    for (std::size_t i = 0; i < e.Vertices.size() && i < vertexNames.size(); ++i) {
        lines.push_back({vertexNames[i], v.VertexOf(i)});
    }
    lines.push_back({"Direttrice di F1:", v.Directrix(0)});
    lines.push_back({"Direttrice di F2:", v.Directrix(1)});
    lines.push_back({"Equazione ridotta:", v.Reduced()});
    lines.push_back(
        {hyperbola ? "Angolo dell'asse trasverso con x:" : "Angolo dell'asse maggiore con x:",
         Degrees(e.RotationDegrees)});
    if (e.Equilateral) {
        lines.push_back({"Questa è un'iperbole equilatera: a = b.", ""});
    }
    return lines;
}

std::vector<ElementLine> ParabolaLines(const AnalysisResults& e) {
    const ElementValues v(e);
    return {{"Vertice:", v.Vertex()},
            {"Fuoco:", v.Focus(0)},
            {"Direttrice:", v.Directrix(0)},
            {"Asse:", v.Axis()},
            {"Eccentricità e =", Number(e.Eccentricity)},
            {"Parametro p (fuoco-direttrice) =", v.Value(e.Parameter, &ExactElements::Parameter)},
            {"Equazione ridotta:", v.Reduced()},
            {"Angolo dell'asse (verso interno):", Degrees(e.RotationDegrees)}};
}

std::string WithoutFoci(ConicKind kind) {
    switch (kind) {
    case ConicKind::EmptySet:
        return "Questa conica non ha fuochi: è l'insieme vuoto.";
    case ConicKind::NoSolution:
        return "Questa equazione non ha fuochi: è l'insieme vuoto.";
    case ConicKind::FirstDegreeLine:
        return "Questa equazione non ha fuochi: è di primo grado.";
    case ConicKind::WholePlane:
        return "Questa equazione non ha fuochi: la soddisfano tutti i punti del piano.";
    case ConicKind::Unclassifiable:
        return "I fuochi di questa conica non si possono calcolare: OVERFLOW !";
    default:
        return "Questa conica non ha fuochi: è degenere.";
    }
}

} // namespace

std::string PointText(PlanePoint point) {
    return "(" + NumberText(PlainZero(point.X)) + " ; " + NumberText(PlainZero(point.Y)) + ")";
}

std::vector<ElementLine> ElementLines(const AnalysisResults& elements) {
    switch (elements.Kind) {
    case ConicKind::Circle:
        return CircleLines(elements);
    case ConicKind::Ellipse:
    case ConicKind::Hyperbola:
        return CentralConicLines(elements);
    case ConicKind::Parabola:
        return ParabolaLines(elements);
    default:
        return {{WithoutFoci(elements.Kind), ""}};
    }
}

std::string ReducedEquationLine(const AnalysisResults& e) {
    if (e.Exact && e.Exact->Reduced) {
        return ReducedEquationText(*e.Exact->Reduced);
    }
    return e.Reduced ? ReducedEquationText(*e.Reduced) : std::string();
}

std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::vector<ElementLine> FittedToColumns(const std::vector<ElementLine>& lines,
                                         std::size_t columns) {
    constexpr std::string_view ABOUT = " ≈ ";
    std::vector<ElementLine> fitted;
    for (const ElementLine& line : lines) {
        const std::size_t about = line.Value.find(ABOUT);
        if (CharacterCount(line.Value) <= columns || about == std::string::npos) {
            fitted.push_back(line);
            continue;
        }
        fitted.push_back({line.Label, line.Value.substr(0, about)});
        fitted.push_back({"", line.Value.substr(about + 1)});
    }
    return fitted;
}
