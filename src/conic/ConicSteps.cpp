#include "conic/ConicSteps.h"

#include "conic/ElementTexts.h"
#include "conic/LineText.h"
#include "conic/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

std::string Text(const Rational& value) {
    return RationalText(value);
}

// "5x²", "-x", "1/2·y", "(1 + √2)·X²"; a constant alone for an empty variable.
std::string MonomialText(const Surd& coefficient, const std::string& variable) {
    if (variable.empty()) {
        return SurdText(coefficient);
    }
    if (coefficient == RationalSurd(1)) {
        return variable;
    }
    if (coefficient == RationalSurd(-1)) {
        return "-" + variable;
    }
    return FactorText(coefficient) + (coefficient.IsInteger() ? "" : "·") + variable;
}

struct Term {
    Surd Coefficient;
    std::string Variable;
};

// The terms that are not 0, each with its sign: "5x² + 4xy - 32x + 80"; "0" for none.
std::string SumText(const std::vector<Term>& terms) {
    std::string text;
    for (const Term& term : terms) {
        const int sign = SignOf(term.Coefficient);
        if (sign == 0) {
            continue;
        }
        // A sum p + q√r of mixed signs keeps them inside its parentheses.
        const bool leadingMinus = term.Coefficient.P <= 0 && term.Coefficient.Q <= 0;
        const Surd shown = leadingMinus ? Negated(term.Coefficient) : term.Coefficient;
        if (text.empty()) {
            text = (leadingMinus ? "-" : "") + MonomialText(shown, term.Variable);
        } else {
            text += (leadingMinus ? " - " : " + ") + MonomialText(shown, term.Variable);
        }
    }
    return text.empty() ? "0" : text;
}

std::vector<Term> RationalTerms(const std::vector<std::pair<Rational, std::string>>& terms) {
    std::vector<Term> result;
    for (const auto& [coefficient, variable] : terms) {
        result.push_back({RationalSurd(coefficient), variable});
    }
    return result;
}

std::string EquationText(const ExactTerms& t) {
    return SumText(RationalTerms(
               {{t[0], "x²"}, {t[1], "xy"}, {t[2], "y²"}, {t[3], "x"}, {t[4], "y"}, {t[5], ""}})) +
           " = 0";
}

// The rows of a matrix with each column right-aligned, after `lead` on the middle row.
std::vector<std::string> MatrixLines(const std::string& lead,
                                     const std::vector<std::vector<Rational>>& rows) {
    std::vector<std::size_t> widths(rows.size(), 0);
    for (const auto& row : rows) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            widths[j] = std::max(widths[j], Text(row[j]).size());
        }
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string line = (i == rows.size() / 2 ? lead : std::string(lead.size(), ' ')) + "|";
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            const std::string entry = Text(rows[i][j]);
            line += std::string(widths[j] - entry.size() + 2, ' ') + entry;
        }
        lines.push_back(line + "  |");
    }
    return lines;
}

StepSection MatrixSection(const ExactTerms& t) {
    const ExactMatrix m = ExactMatrixOf(t);
    StepSection section{"Equazione e matrice", {"Equazione: " + EquationText(t)}};
    section.Lines.push_back("a = " + Text(t[0]) + "   b = " + Text(t[1]) + "   c = " + Text(t[2]) +
                            "   d = " + Text(t[3]) + "   e = " + Text(t[4]) +
                            "   f = " + Text(t[5]));
    section.Lines.push_back("");
    section.Lines.push_back("Matrice della conica (b/2, d/2, e/2 fuori dalla diagonale):");
    for (const std::string& line : MatrixLines(
             "    A = ", {{m.a11, m.a12, m.a13}, {m.a12, m.a22, m.a23}, {m.a13, m.a23, m.a33}})) {
        section.Lines.push_back(line);
    }
    section.Lines.push_back("");
    for (const std::string& line : MatrixLines("  A33 = ", {{m.a11, m.a12}, {m.a12, m.a22}})) {
        section.Lines.push_back(line);
    }
    return section;
}

std::vector<std::string> LineTexts(const std::vector<SurdLine>& lines,
                                   const std::vector<LineCoeffs>& decimals) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        texts.push_back("    " + ExactLineText(lines[i]));
    }
    if (lines.empty()) {
        for (const LineCoeffs& line : decimals) {
            texts.push_back("    " + LineEquationText(line));
        }
    }
    return texts;
}

void AddDegenerateCases(StepSection& section, const AnalysisResults& a, const ExactElements& x) {
    const Rational& detA33 = x.Invariants.DetA33;
    section.Lines.push_back("I3 = 0: la conica è degenere");
    if (detA33 > 0) {
        section.Lines.push_back("I2 > 0: un solo punto");
        if (x.Centre) {
            section.Lines.push_back("    il punto " + ExactPointText(*x.Centre));
        }
        return;
    }
    if (detA33 < 0) {
        section.Lines.push_back("I2 < 0: due rette incidenti");
    } else {
        section.Lines.push_back("I2 = 0: due rette parallele, coincidenti o nessun punto");
    }
    if (a.Kind == ConicKind::EmptySet) {
        section.Lines.push_back("    nessun punto reale: il quadrato di un binomio vale un numero "
                                "negativo");
        return;
    }
    for (const std::string& line : LineTexts(x.Lines, a.Lines)) {
        section.Lines.push_back(line);
    }
}

StepSection ClassificationSection(const AnalysisResults& a, const ExactElements& x,
                                  const ExactTerms& t) {
    const ExactInvariants& i = x.Invariants;
    StepSection section{"Invarianti e classificazione", {}};
    const std::string first = "I1 = a + c = " + Text(i.Trace);
    const std::string second = "I2 = det A33 = " + Text(i.DetA33);
    const std::string third = "I3 = det A = " + Text(i.MatrixDet);
    const std::string oneLine = "Invarianti: " + first + "   " + second + "   " + third;
    if (CharacterCount(oneLine) <= 80) {
        section.Lines.push_back(oneLine);
    } else {
        section.Lines.insert(section.Lines.end(),
                             {"Invarianti:", "  " + first, "  " + second, "  " + third});
    }
    section.Lines.push_back("");
    if (t[0] == 0 && t[1] == 0 && t[2] == 0) {
        section.Lines.push_back("a = b = c = 0: l'equazione è di primo grado");
        for (const std::string& line : LineTexts(x.Lines, a.Lines)) {
            section.Lines.push_back(line);
        }
    } else if (i.MatrixDet == 0) {
        AddDegenerateCases(section, a, x);
    } else {
        section.Lines.push_back("I3 diverso da 0: la conica non è degenere");
        const Rational product = i.Trace * i.MatrixDet;
        if (i.DetA33 > 0) {
            section.Lines.push_back(product < 0 ? "I2 > 0: ellisse; I1·I3 < 0: ellisse reale"
                                                : "I2 > 0: ellisse; I1·I3 > 0: ellisse "
                                                  "immaginaria (insieme vuoto)");
            if (a.Kind == ConicKind::Circle) {
                section.Lines.push_back("a = c e b = 0: circonferenza");
            }
        } else if (i.DetA33 < 0) {
            section.Lines.push_back("I2 < 0: iperbole");
            if (i.Trace == 0) {
                section.Lines.push_back("I1 = 0: iperbole equilatera");
            }
        } else {
            section.Lines.push_back("I2 = 0: parabola");
        }
    }
    section.Lines.push_back("");
    // The exact invariants still classify it; its decimals do not exist.
    section.Lines.push_back(a.Kind == ConicKind::Unclassifiable
                                ? "I decimali di questa conica escono dal campo dei reali: "
                                  "OVERFLOW !"
                                : "La conica è: " + std::string(NamesOf(a.Kind).Description));
    return section;
}

StepSection CentreSection(const ExactTerms& t, const ExactElements& x) {
    const ExactMatrix m = ExactMatrixOf(t);
    StepSection section{"Centro", {}};
    if (!x.Centre) {
        section.Lines.push_back("I2 = 0: la conica non ha centro");
        return section;
    }
    section.Lines = {
        "Il centro risolve il sistema",
        "    a·x + (b/2)·y + d/2 = 0",
        "    (b/2)·x + c·y + e/2 = 0",
        "cioè",
        "    " + SumText(RationalTerms({{m.a11, "x"}, {m.a12, "y"}, {m.a13, ""}})) + " = 0",
        "    " + SumText(RationalTerms({{m.a12, "x"}, {m.a22, "y"}, {m.a23, ""}})) + " = 0",
        "",
        "Centro C = " + ExactPointText(*x.Centre)};
    return section;
}

std::string DegreesText(double degrees) {
    return NumberText(degrees) + "°";
}

StepSection RotationSection(const ExactTerms& t, const AnalysisResults& a, const ExactElements& x) {
    const ExactMatrix m = ExactMatrixOf(t);
    StepSection section{"Rotazione", {}};
    if (m.a12 == 0) {
        section.Lines.push_back("b = 0: gli assi sono già paralleli agli assi coordinati");
    } else if (x.TanTwoTheta) {
        section.Lines.push_back("tan 2Θ = b / (a - c) = " + Text(*x.TanTwoTheta));
    } else {
        section.Lines.push_back("a = c: Θ = 45°");
    }
    // A parabola turns its X axis along its own axis, into the curve; the other of the two
    // angles that tan 2Θ gives.
    if (a.Kind == ConicKind::Parabola && a.RotationDegrees) {
        section.Lines.push_back("l'asse X lungo l'asse della parabola: Θ ≈ " +
                                DegreesText(*a.RotationDegrees));
    } else if (x.TanTwoTheta) {
        const double theta = std::atan(ToDouble(*x.TanTwoTheta)) * 90 / std::numbers::pi;
        section.Lines.push_back("Θ ≈ " + DegreesText(theta));
    }
    section.Lines.push_back("");
    section.Lines.push_back("Autovalori: le radici t1, t2 di t² - I1·t + I2 = 0");
    section.Lines.push_back(
        "    " +
        SumText(RationalTerms({{1, "t²"}, {-x.Invariants.Trace, "t"}, {x.Invariants.DetA33, ""}})) +
        " = 0");
    if (x.Eigenvalues.size() == 2) {
        section.Lines.push_back("    t1 = " + SurdText(x.Eigenvalues[0]) +
                                "   t2 = " + SurdText(x.Eigenvalues[1]));
    }
    return section;
}

StepSection CentralCanonicalSection(const AnalysisResults& a, const ExactElements& x) {
    StepSection section{"Traslazione ed equazione canonica", {}};
    const Rational constant = x.Invariants.MatrixDet / x.Invariants.DetA33;
    section.Lines.push_back("Termine noto dopo la traslazione: F' = I3 / I2 = " + Text(constant));
    section.Lines.push_back("");
    section.Lines.push_back("Equazione canonica: t1·X² + t2·Y² + F' = 0");
    if (x.Eigenvalues.size() == 2) {
        section.Lines.push_back("    " +
                                SumText({{x.Eigenvalues[0], "X²"},
                                         {x.Eigenvalues[1], "Y²"},
                                         {RationalSurd(constant), ""}}) +
                                " = 0");
    }
    if (a.Kind == ConicKind::EmptySet) {
        section.Lines.push_back("t1, t2 e F' dello stesso segno: nessun punto reale");
        return section;
    }
    const std::string reduced = ReducedEquationLine(a);
    // The reduced form takes X along the major (transverse) axis: the ellipse's eigenvalue
    // nearer 0, the hyperbola's of the sign opposite F'.
    bool swapped = false;
    if (x.Eigenvalues.size() == 2 && a.Kind != ConicKind::Circle) {
        const int t1Sign = SignOf(x.Eigenvalues[0]);
        const auto difference = Sum(x.Eigenvalues[0], Negated(x.Eigenvalues[1]));
        swapped = a.Kind == ConicKind::Hyperbola
                      ? t1Sign == constant.sign()
                      : difference && SignOf(*difference) == x.Invariants.Trace.sign();
    }
    section.Lines.push_back("");
    section.Lines.push_back("Forma ridotta: " + reduced);
    if (swapped) {
        section.Lines.push_back(a.Kind == ConicKind::Hyperbola
                                    ? "    (scambiando X e Y: X lungo l'asse trasverso)"
                                    : "    (scambiando X e Y: X lungo l'asse maggiore)");
    }
    return section;
}

// y = A x² + B x + C, completed: y - y0 = A (x - x0)²; with x and y swapped for a = 0.
StepSection AxisParallelParabolaSection(const ExactTerms& t, const AnalysisResults& a,
                                        const ExactElements& x) {
    const bool vertical = t[2] == 0;
    const std::string along = vertical ? "x" : "y";
    const std::string solved = vertical ? "y" : "x";
    const Rational& square = vertical ? t[0] : t[2];
    const Rational& linear = vertical ? t[3] : t[4];
    const Rational& other = vertical ? t[4] : t[3];
    const Rational A = -square / other, B = -linear / other, C = -t[5] / other;
    const Rational shift = -B / (2 * A);
    const Rational top = C - B * B / (4 * A);
    StepSection section{"Completamento del quadrato", {}};
    section.Lines.push_back("b = 0: si ricava " + solved + " e si completa il quadrato");
    section.Lines.push_back("    " + solved + " = " +
                            SumText(RationalTerms({{A, along + "²"}, {B, along}, {C, ""}})));
    const std::string binomial =
        shift == 0 ? along + "²" : "(" + SumText(RationalTerms({{1, along}, {-shift, ""}})) + ")²";
    section.Lines.push_back("    " + SumText(RationalTerms({{1, solved}, {-top, ""}})) + " = " +
                            MonomialText(RationalSurd(A), binomial));
    section.Lines.push_back("");
    if (x.Vertex) {
        section.Lines.push_back("Vertice V = " + ExactPointText(*x.Vertex));
    }
    section.Lines.push_back("Forma ridotta: " + ReducedEquationLine(a));
    return section;
}

// I1·Y² = ±2·√(-I3/I1)·X, X along the axis into the curve.
StepSection RotatedParabolaSection(const AnalysisResults& a, const ExactElements& x) {
    const ExactInvariants& i = x.Invariants;
    StepSection section{"Equazione canonica", {"Equazione canonica: I1·Y² = ±2·√(-I3/I1)·X"}};
    const auto root = SquareRootOf(-i.MatrixDet / i.Trace);
    if (root) {
        const Surd right = Scaled(*root, i.Trace > 0 ? 2 : -2);
        section.Lines.push_back("    " + MonomialText(RationalSurd(i.Trace), "Y²") + " = " +
                                SumText({{right, "X"}}));
    }
    section.Lines.push_back("");
    if (x.Vertex) {
        section.Lines.push_back("Vertice V = " + ExactPointText(*x.Vertex));
    }
    section.Lines.push_back("Forma ridotta: " + ReducedEquationLine(a));
    return section;
}

StepSection ElementsSection(const AnalysisResults& a) {
    constexpr std::size_t LABEL_WIDTH = 34;
    StepSection section{"Elementi notevoli", {}};
    for (const ElementLine& line : FittedToColumns(ElementLines(a), 80 - LABEL_WIDTH)) {
        const std::size_t width = CharacterCount(line.Label);
        const std::string label = line.Value.empty() || width >= LABEL_WIDTH
                                      ? line.Label + (line.Value.empty() ? "" : " ")
                                      : line.Label + std::string(LABEL_WIDTH - width, ' ');
        section.Lines.push_back(label + line.Value);
    }
    return section;
}

} // namespace

std::vector<StepSection> ConicSteps(const ExactTerms& terms, const AnalysisResults& analysis) {
    const ExactElements x =
        analysis.Exact ? *analysis.Exact : ExactElementsOf(terms, analysis.Kind);
    std::vector<StepSection> steps{MatrixSection(terms), ClassificationSection(analysis, x, terms)};
    const ConicKind kind = analysis.Kind;
    const bool imaginaryEllipse = kind == ConicKind::EmptySet && x.Invariants.DetA33 > 0;
    const bool central = kind == ConicKind::Circle || kind == ConicKind::Ellipse ||
                         kind == ConicKind::Hyperbola || imaginaryEllipse;
    if (kind == ConicKind::Point || kind == ConicKind::IntersectingLines || central) {
        steps.push_back(CentreSection(terms, x));
    }
    if (central) {
        steps.push_back(RotationSection(terms, analysis, x));
        steps.push_back(CentralCanonicalSection(analysis, x));
    } else if (kind == ConicKind::Parabola && terms[1] == 0) {
        steps.push_back(CentreSection(terms, x));
        steps.push_back(AxisParallelParabolaSection(terms, analysis, x));
    } else if (kind == ConicKind::Parabola) {
        steps.push_back(CentreSection(terms, x));
        steps.push_back(RotationSection(terms, analysis, x));
        steps.push_back(RotatedParabolaSection(analysis, x));
    }
    if (analysis.Eccentricity) {
        steps.push_back(ElementsSection(analysis));
    }
    return steps;
}
