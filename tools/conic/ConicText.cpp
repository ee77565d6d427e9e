#include "conic/ConicText.h"

#include "conic/ElementTexts.h"
#include "conic/LineText.h"
#include "conic/NumberFormat.h"

#include <cmath>

namespace {

// Labels bring their own colon and blank, as Line puts nothing between label and value.
struct Report {
    std::string Text;
    void Line(const std::string& label, const std::string& value) { Text += label + value + "\n"; }
};

void ListLines(Report& report, const std::string& label, const std::vector<LineCoeffs>& lines) {
    for (const LineCoeffs& line : lines) {
        report.Line(label, LineEquationText(line));
    }
}

} // namespace

// Joins the non-zero terms, with a bare minus before the first and a spaced sign before later
// ones: -1, 0, 1, 0, 0, 0 gives "-x² + y² = 0". When all are zero the result is "0 = 0".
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
        // A factor of 1 is left out before a variable, but the constant term has no variable and
        // must show its 1.
        if (magnitude != 1 || *variables[i] == '\0') {
            // The scientific form's blank sign would double the blank before it.
            const std::string number = NumberText(magnitude);
            text += number.substr(number.front() == ' ' ? 1 : 0);
        }
        text += variables[i];
    }
    return (text.empty() ? "0" : text) + " = 0";
}

std::string ConicReportText(const Coefficients& terms, const AnalysisResults& e) {
    Report report;
    const ConicKind kind = e.Kind;
    report.Line("Equazione: ", EquationText(terms));
    report.Line("Conica: ", NamesOf(kind).Description);
    report.Line("Determinante della matrice: ", NumberText(e.MatrixDet));
    report.Line("det A33: ", NumberText(e.DetA33));
    // A conic with foci lists its centre, radius, vertex and a parabola's axis among its
    // elements below; an imaginary ellipse has a centre too, but no point to show.
    const bool hasElements = e.Eccentricity.has_value();
    if (kind == ConicKind::Point) {
        report.Line("Punto: ", PointText(*e.Centre()));
    } else if (kind == ConicKind::IntersectingLines) {
        report.Line("Punto comune delle rette: ", PointText(*e.Centre()));
    } else if (e.Centre() && kind != ConicKind::EmptySet && !hasElements) {
        report.Line("Centro: ", PointText(*e.Centre()));
    }
    const bool hyperbola = kind == ConicKind::Hyperbola;
    if (e.Axes.size() == 2) {
        report.Line(hyperbola ? "Asse trasverso: " : "Asse maggiore: ",
                    LineEquationText(e.Axes[0]));
        report.Line(hyperbola ? "Asse non trasverso: " : "Asse minore: ",
                    LineEquationText(e.Axes[1]));
    } else if (!hasElements) {
        ListLines(report, "Asse: ", e.Axes);
    }
    ListLines(report, "Asintoto: ", e.Asymptotes);
    ListLines(report, "Retta: ", e.Lines);
    // The elements exactly as the full edition's screen lists them.
    for (const ElementLine& line : ElementLines(e)) {
        report.Line(line.Value.empty() ? line.Label : line.Label + " ", line.Value);
    }
    return report.Text;
}
