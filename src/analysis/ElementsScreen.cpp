/*
 * Lists a conic's notable elements on the text screen, as rows of an Italian label and a value.
 * ShowConicElements computes the elements afresh from p.Matrix instead of reading p.Analysis, and
 * ElementLines picks the function that builds the rows for the kind. Those functions read
 * optionals and vector entries unchecked, so each may be given only the kinds for which
 * ComputeConicElements fills them. Texts stay in UTF-8 until they are written, when they become
 * code page 437.
 */
#include "analysis/ElementsScreen.h"

#include "analysis/LineEquation.h"
#include "platform/Console.h"
#include "platform/Cp437.h"
#include "state/Program.h"
#include "textui/NumberFormat.h"
#include "textui/TextScreen.h"

#include <optional>

namespace {

constexpr int KIND_ROW = 3;
// The longest list, an ellipse's, has 15 lines and so ends at row 19, well above the pause
// message.
constexpr int FIRST_ELEMENT_ROW = 5;
// Labels begin in column 1 and the longest one with a value beside it has 33 characters, which
// leaves column 34 blank.
constexpr int VALUE_COLUMN = 35;
constexpr int PAUSE_ROW = 24;

// A missing element would show as a plain 0, so a row should ask only for what its kind has.
std::string Number(const std::optional<double>& x) {
    return NumberText(x.value_or(0));
}

std::string PointText(const PlanePoint& point) {
    return "(" + NumberText(point.X) + " ; " + NumberText(point.Y) + ")";
}

std::string Degrees(const std::optional<double>& angle) {
    return Number(angle) + "°";
}

// A circle has a single focus, equal to the centre, so Foci[1] must not be read here.
std::vector<ElementLine> CircleLines(const ConicElements& e) {
    return {{"Centro:", PointText(*e.Centre)},
            {"Raggio r =", Number(e.Radius)},
            {"Eccentricità e =", Number(e.Eccentricity)},
            {"Fuoco (il centro):", PointText(e.Foci[0])},
            {"Equazione ridotta:", e.ReducedEquation}};
}

// An ellipse and a hyperbola have the same elements, named after their axes.
std::vector<ElementLine> CentralConicLines(const ConicElements& e) {
    const bool hyperbola = e.Kind == ConicKind::Hyperbola;
    std::vector<ElementLine> lines{
        {"Centro:", PointText(*e.Centre)},
        {hyperbola ? "Semiasse trasverso a =" : "Semiasse maggiore a =", Number(e.SemiAxisA)},
        {hyperbola ? "Semiasse non trasverso b =" : "Semiasse minore b =", Number(e.SemiAxisB)},
        {"Semidistanza focale c =", Number(e.FocalDistance)},
        {"Eccentricità e = c / a =", Number(e.Eccentricity)},
        {"Fuoco F1:", PointText(e.Foci[0])},
        {"Fuoco F2:", PointText(e.Foci[1])}};
    using Names = std::vector<const char*>;
    // The order must match that of e.Vertices: both ends of the major axis, then both of the minor
    // one. A hyperbola has only the first pair.
    const Names vertexNames =
        hyperbola ? Names{"Vertice V1:", "Vertice V2:"}
                  : Names{"Vertice A1 (asse maggiore):", "Vertice A2 (asse maggiore):",
                          "Vertice B1 (asse minore):", "Vertice B2 (asse minore):"};
    for (std::size_t i = 0; i < e.Vertices.size() && i < vertexNames.size(); ++i) {
        lines.push_back({vertexNames[i], PointText(e.Vertices[i])});
    }
    // Directrices and foci share their index, so F1 goes with the first of each.
    lines.push_back({"Direttrice di F1:", LineEquationText(e.Directrices[0])});
    lines.push_back({"Direttrice di F2:", LineEquationText(e.Directrices[1])});
    lines.push_back({"Equazione ridotta:", e.ReducedEquation});
    // The angle belongs to the X axis of the reduced equation: 0 for x^2/9 + y^2/4 = 1, but 90
    // with the two denominators exchanged.
    lines.push_back(
        {hyperbola ? "Angolo dell'asse trasverso con x:" : "Angolo dell'asse maggiore con x:",
         Degrees(e.RotationDegrees)});
    // Needs no test of the kind, since the flag is set only for hyperbolas and stays false for an
    // ellipse.
    if (e.Equilateral) {
        lines.push_back({"Questa è un'iperbole equilatera: a = b.", ""});
    }
    return lines;
}

// For y = x^2 the rows give focus (0 ; 0.25), p = 0.5 and an angle of 90. The angle points from
// the vertex into the curve, so it can also be 180, as for x = -y^2, or -90.
std::vector<ElementLine> ParabolaLines(const ConicElements& e) {
    return {{"Vertice:", PointText(*e.Vertex)},
            {"Fuoco:", PointText(e.Foci[0])},
            {"Direttrice:", LineEquationText(e.Directrices[0])},
            {"Asse:", LineEquationText(e.Axes[0])},
            {"Eccentricità e =", Number(e.Eccentricity)},
            {"Parametro p (fuoco-direttrice) =", Number(e.Parameter)},
            {"Equazione ridotta:", e.ReducedEquation},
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
    // Left for the point, the double line, the parallel lines and the intersecting lines; kinds
    // with foci never get here, because ElementLines handles them first.
    default:
        return "Questa conica non ha fuochi: è degenere.";
    }
}

} // namespace

// The degenerate kinds are titled after the family they come from, so a single point is a
// degenerate ellipse. The switch has no default, which lets a compiler warn when a new kind is not
// listed.
std::string KindTitle(ConicKind kind) {
    switch (kind) {
    case ConicKind::EmptySet:
    case ConicKind::NoSolution:
        return "INSIEME VUOTO";
    case ConicKind::Point:
        return "ELLISSE DEGENERE";
    case ConicKind::Circle:
        return "CIRCONFERENZA";
    case ConicKind::Ellipse:
        return "ELLISSE";
    case ConicKind::Parabola:
        return "PARABOLA";
    case ConicKind::DoubleLine:
    case ConicKind::ParallelLines:
        return "PARABOLA DEGENERE";
    case ConicKind::IntersectingLines:
        return "IPERBOLE DEGENERE";
    case ConicKind::Hyperbola:
        return "IPERBOLE";
    case ConicKind::FirstDegreeLine:
        return "RETTA";
    case ConicKind::WholePlane:
        return "TUTTO IL PIANO";
    case ConicKind::Unclassifiable:
        break;
    }
    return "OVERFLOW !";
}

std::vector<ElementLine> ElementLines(const ConicElements& elements) {
    switch (elements.Kind) {
    case ConicKind::Circle:
        return CircleLines(elements);
    case ConicKind::Ellipse:
    case ConicKind::Hyperbola:
        return CentralConicLines(elements);
    case ConicKind::Parabola:
        return ParabolaLines(elements);
    default:
        // The whole sentence goes in the label, as only values are cut to the space right of the
        // value column.
        return {{WithoutFoci(elements.Kind), ""}};
    }
}

void ShowConicElements(Program& p) {
    const ConicElements elements = ComputeConicElements(p.Matrix);
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 1, "ELEMENTI NOTEVOLI");
    WriteCentred(p, KIND_ROW, KindTitle(elements.Kind));
    int row = FIRST_ELEMENT_ROW;
    for (const ElementLine& line : ElementLines(elements)) {
        // Converted before the cut below, so that substr counts screen characters and cannot split
        // an accented letter or a degree sign. On 80 columns a value keeps at most 46 characters,
        // from column 35 to 80.
        WriteAt(p, 1, row, Cp437(line.Label));
        // Cut to the row, so that no value ever wraps onto the next.
        WriteAt(p, VALUE_COLUMN, row,
                Cp437(line.Value).substr(0, Console::COLUMNS - VALUE_COLUMN + 1));
        ++row;
    }
    // Comes last, so that the elements are all on the screen while it waits.
    PauseMessage(p, PAUSE_ROW);
}
