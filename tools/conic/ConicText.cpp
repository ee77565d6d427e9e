#include "conic/ConicText.h"

#include "analysis/LineEquation.h"
#include "textui/NumberFormat.h"

#include <cmath>

namespace {

const char* KindText(ConicKind kind) {
    switch (kind) {
    case ConicKind::EmptySet:
        return "INSIEME VUOTO";
    case ConicKind::Point:
        return "ELLISSE DEGENERE (un solo punto)";
    case ConicKind::Circle:
        return "CIRCONFERENZA";
    case ConicKind::Ellipse:
        return "ELLISSE";
    case ConicKind::Parabola:
        return "PARABOLA";
    case ConicKind::DoubleLine:
        return "PARABOLA DEGENERE (una retta contata due volte)";
    case ConicKind::ParallelLines:
        return "PARABOLA DEGENERE (due rette parallele)";
    case ConicKind::IntersectingLines:
        return "IPERBOLE DEGENERE (due rette incidenti)";
    case ConicKind::Hyperbola:
        return "IPERBOLE";
    case ConicKind::FirstDegreeLine:
        return "EQUAZIONE DI PRIMO GRADO (una retta)";
    case ConicKind::NoSolution:
        return "INSIEME VUOTO (nessuna soluzione)";
    case ConicKind::WholePlane:
        return "TUTTO IL PIANO";
    case ConicKind::Unclassifiable:
        break;
    }
    return "OVERFLOW !";
}

// The line of a kind without foci.
const char* NoFociText(ConicKind kind) {
    switch (kind) {
    case ConicKind::EmptySet:
    case ConicKind::NoSolution:
        return "Questa conica non ha fuochi: è l'insieme vuoto.";
    case ConicKind::Point:
    case ConicKind::DoubleLine:
    case ConicKind::ParallelLines:
    case ConicKind::IntersectingLines:
        return "Questa conica non ha fuochi: è degenere.";
    case ConicKind::FirstDegreeLine:
        return "Questa equazione non ha fuochi: è di primo grado.";
    case ConicKind::WholePlane:
        return "Questa equazione non ha fuochi: la soddisfano tutti i punti del piano.";
    default:
        break;
    }
    return "Questa conica non ha fuochi: i suoi valori escono dal campo dei reali.";
}

struct Report {
    std::string Text;
    void Line(const std::string& label, const std::string& value) { Text += label + value + "\n"; }
};

void ListLines(Report& report, const std::string& label, const std::vector<LineCoeffs>& lines) {
    for (const LineCoeffs& line : lines) {
        report.Line(label, LineEquationText(line));
    }
}

void ListPoints(Report& report, const std::string& label, const std::vector<PlanePoint>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        report.Line(label + std::to_string(i + 1) + " = ", PointText(points[i]));
    }
}

void ListFocusElements(Report& report, const ConicElements& e) {
    ListPoints(report, "Fuoco F", e.Foci);
    ListPoints(report, "Vertice V", e.Vertices);
    for (std::size_t i = 0; i < e.Directrices.size(); ++i) {
        report.Line("Direttrice d" + std::to_string(i + 1) + ": ",
                    LineEquationText(e.Directrices[i]));
    }
}

} // namespace

std::string EquationText(const Coefficients& terms) {
    static const char* const variables[] = {"x²", "xy", "y²", "x", "y", ""};
    std::string text;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const double value = terms[i];
        if (value == 0) {
            continue;
        }
        const bool negative = value < 0;
        text += text.empty() ? (negative ? "-" : "") : (negative ? " - " : " + ");
        const double magnitude = std::fabs(value);
        if (magnitude != 1 || *variables[i] == '\0') {
            // The scientific form's blank sign would double the blank before it.
            const std::string number = NumberText(magnitude);
            text += number.substr(number.front() == ' ' ? 1 : 0);
        }
        text += variables[i];
    }
    return (text.empty() ? "0" : text) + " = 0";
}

std::string PointText(PlanePoint point) {
    return "(" + NumberText(PlainZero(point.X)) + " ; " + NumberText(PlainZero(point.Y)) + ")";
}

std::string ConicReportText(const Coefficients& terms, const ConicElements& e) {
    Report report;
    const ConicKind kind = e.Kind;
    report.Line("Equazione: ", EquationText(terms));
    report.Line("Conica: ", KindText(kind));
    report.Line("Determinante della matrice: ", NumberText(e.ConicInvariants.MatrixDet));
    report.Line("det A33: ", NumberText(e.ConicInvariants.DetA33));
    // An imaginary ellipse has a centre too, but no point to show.
    if (kind == ConicKind::Point) {
        report.Line("Punto: ", PointText(*e.Centre));
    } else if (kind == ConicKind::IntersectingLines) {
        report.Line("Punto comune delle rette: ", PointText(*e.Centre));
    } else if (e.Centre && kind != ConicKind::EmptySet) {
        report.Line("Centro: ", PointText(*e.Centre));
    }
    if (e.Radius) {
        report.Line("Raggio r = ", NumberText(*e.Radius));
    }
    if (kind == ConicKind::Parabola) {
        report.Line("Vertice: ", PointText(*e.Vertex));
    }
    const bool hyperbola = kind == ConicKind::Hyperbola;
    if (e.Axes.size() == 2) {
        report.Line(hyperbola ? "Asse trasverso: " : "Asse maggiore: ",
                    LineEquationText(e.Axes[0]));
        report.Line(hyperbola ? "Asse non trasverso: " : "Asse minore: ",
                    LineEquationText(e.Axes[1]));
    } else {
        ListLines(report, "Asse: ", e.Axes);
    }
    ListLines(report, "Asintoto: ", e.Asymptotes);
    ListLines(report, "Retta: ", e.Lines);
    if (!e.Eccentricity) {
        report.Line("", NoFociText(kind));
        return report.Text;
    }
    if (kind == ConicKind::Ellipse || hyperbola) {
        report.Line(hyperbola ? "Semiasse trasverso a = " : "Semiasse maggiore a = ",
                    NumberText(*e.SemiAxisA));
        report.Line(hyperbola ? "Semiasse non trasverso b = " : "Semiasse minore b = ",
                    NumberText(*e.SemiAxisB));
        report.Line("Semidistanza focale c = ", NumberText(*e.FocalDistance));
    }
    report.Line("Eccentricità e = ", NumberText(*e.Eccentricity));
    if (e.Parameter) {
        report.Line("Parametro p = ", NumberText(*e.Parameter));
    }
    ListFocusElements(report, e);
    report.Line("Equazione ridotta: ", e.ReducedEquation);
    if (kind != ConicKind::Circle) {
        const char* axis = kind == ConicKind::Parabola ? "Angolo dell'asse (verso l'interno): "
                           : hyperbola                 ? "Angolo dell'asse trasverso: "
                                                       : "Angolo dell'asse maggiore: ";
        report.Line(axis, NumberText(*e.RotationDegrees) + "°");
    }
    if (e.Equilateral) {
        report.Line("", "iperbole equilatera");
    }
    return report.Text;
}
