#include "conic/ElementTexts.h"

#include "conic/LineText.h"
#include "conic/NumberFormat.h"

namespace {

std::string Number(const std::optional<double>& x) {
    return NumberText(x.value_or(0));
}

std::string ReducedText(const AnalysisResults& e) {
    return e.Reduced ? ReducedEquationText(*e.Reduced) : std::string();
}

std::string Degrees(const std::optional<double>& angle) {
    return Number(angle) + "°";
}

std::vector<ElementLine> CircleLines(const AnalysisResults& e) {
    return {{"Centro:", PointText(*e.Centre())},
            {"Raggio r =", Number(e.Radius())},
            {"Eccentricità e =", Number(e.Eccentricity)},
            {"Fuoco (il centro):", PointText(e.Foci[0])},
            {"Equazione ridotta:", ReducedText(e)}};
}

// An ellipse and a hyperbola have the same elements, named after their axes.
std::vector<ElementLine> CentralConicLines(const AnalysisResults& e) {
    const bool hyperbola = e.Kind == ConicKind::Hyperbola;
    std::vector<ElementLine> lines{
        {"Centro:", PointText(*e.Centre())},
        {hyperbola ? "Semiasse trasverso a =" : "Semiasse maggiore a =", Number(e.SemiAxisA)},
        {hyperbola ? "Semiasse non trasverso b =" : "Semiasse minore b =", Number(e.SemiAxisB)},
        {"Semidistanza focale c =", Number(e.FocalDistance)},
        {"Eccentricità e = c / a =", Number(e.Eccentricity)},
        {"Fuoco F1:", PointText(e.Foci[0])},
        {"Fuoco F2:", PointText(e.Foci[1])}};
    using Names = std::vector<const char*>;
    const Names vertexNames =
        hyperbola ? Names{"Vertice V1:", "Vertice V2:"}
                  : Names{"Vertice A1 (asse maggiore):", "Vertice A2 (asse maggiore):",
                          "Vertice B1 (asse minore):", "Vertice B2 (asse minore):"};
    for (std::size_t i = 0; i < e.Vertices.size() && i < vertexNames.size(); ++i) {
        lines.push_back({vertexNames[i], PointText(e.Vertices[i])});
    }
    lines.push_back({"Direttrice di F1:", LineEquationText(e.Directrices[0])});
    lines.push_back({"Direttrice di F2:", LineEquationText(e.Directrices[1])});
    lines.push_back({"Equazione ridotta:", ReducedText(e)});
    lines.push_back(
        {hyperbola ? "Angolo dell'asse trasverso con x:" : "Angolo dell'asse maggiore con x:",
         Degrees(e.RotationDegrees)});
    if (e.Equilateral) {
        lines.push_back({"Questa è un'iperbole equilatera: a = b.", ""});
    }
    return lines;
}

std::vector<ElementLine> ParabolaLines(const AnalysisResults& e) {
    return {{"Vertice:", PointText(*e.Vertex)},
            {"Fuoco:", PointText(e.Foci[0])},
            {"Direttrice:", LineEquationText(e.Directrices[0])},
            {"Asse:", LineEquationText(e.Axes[0])},
            {"Eccentricità e =", Number(e.Eccentricity)},
            {"Parametro p (fuoco-direttrice) =", Number(e.Parameter)},
            {"Equazione ridotta:", ReducedText(e)},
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
