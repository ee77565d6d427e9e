#include "conic/LineAndConicTexts.h"

#include "conic/ElementTexts.h"
#include "conic/LineText.h"

namespace {

bool IsRational(const ExactReal& x) {
    return x.Exact && x.Exact->IsRational();
}

bool IsRational(const WorkingLine& line) {
    return IsRational(line.A) && IsRational(line.B) && IsRational(line.C);
}

// Exactly, then in decimals where it is not rational; only in decimals where a coefficient
// has no exact form.
std::string LineValueText(const WorkingLine& line) {
    if (!line.A.Exact || !line.B.Exact || !line.C.Exact) {
        return LineEquationText(DecimalOf(line));
    }
    const std::string exact = ExactLineText(line);
    return IsRational(line) ? exact : exact + "   ≈ " + LineEquationText(DecimalOf(line));
}

// " + 3", " - 1/2", "" for 0: what follows a variable.
std::string OffsetText(const Rational& value) {
    if (value == 0) {
        return "";
    }
    return (value < 0 ? " - " : " + ") + RationalText(value < 0 ? Rational(-value) : value);
}

std::string EquationText(const Polynomial& p, const char* variable) {
    return PolynomialText(p, variable) + " = 0";
}

// Delta of a resolvent, or what stands in its place.
std::string DiscriminantText(const Polynomial& resolvent) {
    switch (resolvent.Degree()) {
    case 2:
        return "Delta = " + RationalText(DiscriminantOf(resolvent));
    case 1:
        return "equazione di primo grado";
    case 0:
        return "equazione impossibile";
    default:
        return "l'equazione è un'identità";
    }
}

const char* ParallelWords(const ExactTerms& conic) {
    return IsParabola(conic) ? "all'asse della parabola" : "a un asintoto";
}

void AddToDrawing(LinePage& page, const std::vector<Tangent>& tangents) {
    for (const Tangent& tangent : tangents) {
        page.Figure.Lines.push_back(DecimalOf(tangent.Line));
        page.Figure.Points.push_back(DecimalOf(tangent.Contact));
    }
}

void AddTangents(LinePage& page, const std::vector<Tangent>& tangents) {
    page.Text.push_back(tangents.size() == 1 ? "tangente:" : "tangenti:");
    for (const Tangent& tangent : tangents) {
        page.Text.push_back("  " + LineValueText(tangent.Line));
        page.Text.push_back("    punto di contatto " + PointValueText(tangent.Contact));
    }
    AddToDrawing(page, tangents);
}

// The resolvent with the parameter, Delta = 0 in it, its solutions and those that give a
// line parallel to an asymptote or to the axis.
void AddWorking(std::vector<std::string>& lines, const ExactTerms& conic,
                const PencilWorking& working, const char* parameter) {
    const char* variable = working.Pencil.Vertical ? "y" : "x";
    lines.push_back(
        "equazione risolvente: " + ParametricText(working.Resolvent, variable, parameter) + " = 0");
    lines.push_back("Delta = 0:  " + PolynomialText(working.Discriminant, parameter) + " = 0");
    if (working.Roots.empty() && working.ParallelRoots.empty()) {
        lines.push_back("nessuna soluzione reale");
    }
    for (const ExactReal& root : working.Roots) {
        lines.push_back(std::string(parameter) + " = " + ValueText(root));
    }
    for (const ExactReal& root : working.ParallelRoots) {
        lines.push_back(std::string(parameter) + " = " + ValueText(root) +
                        ": la retta è parallela " + ParallelWords(conic) + ", non è tangente");
    }
}

// y - y0 = m·(x - x0) with the point's numbers.
std::string PencilThroughText(const Rational& x0, const Rational& y0) {
    return "y" + OffsetText(-y0) + " = " + (x0 == 0 ? "m·x" : "m·(x" + OffsetText(-x0) + ")");
}

// y = m x + q with the direction's slope, or x = q.
std::string PencilOfDirectionText(const PencilLine& pencil) {
    if (pencil.Vertical) {
        return "x = q";
    }
    const ExactReal slope = ExactOf(pencil.Slope.At(0));
    const std::string line = ExactLineText({slope, ExactOf(-1), ExactOf(0)});
    return line == "y = 0" ? "y = q" : line + " + q";
}

} // namespace

const char* PositionTitle(LinePosition position) {
    switch (position) {
    case LinePosition::Secant:
        return "SECANTE";
    case LinePosition::Tangent:
        return "TANGENTE";
    case LinePosition::External:
        return "ESTERNA";
    case LinePosition::SecantOnePoint:
        return "SECANTE IN UN SOLO PUNTO";
    case LinePosition::Contained:
        return "LA RETTA APPARTIENE ALLA CONICA";
    case LinePosition::None:
        break;
    }
    return "NESSUN PUNTO IN COMUNE";
}

std::string PointValueText(const WorkingPoint& point) {
    if (!point.X.Exact || !point.Y.Exact) {
        return PointText(DecimalOf(point));
    }
    const std::string exact = ExactPointText(point);
    return IsRational(point.X) && IsRational(point.Y) ? exact
                                                      : exact + " ≈ " + PointText(DecimalOf(point));
}

LinePage LinePositionPage(const ExactTerms& conic, const RationalLine& line) {
    const LineIntersection result = IntersectLine(conic, line);
    LinePage page;
    page.Figure.Lines = {DecimalOf(ExactOf(line))};
    page.Text = {
        "retta: " + LineEquationText(page.Figure.Lines.front()),
        "equazione risolvente: " + EquationText(result.Resolvent, result.InY ? "y" : "x"),
        DiscriminantText(result.Resolvent),
        std::string("posizione: ") + PositionTitle(result.Position),
    };
    if (!result.Points.empty()) {
        page.Text.push_back(result.Points.size() == 1 ? "punto in comune:" : "punti in comune:");
    }
    for (const WorkingPoint& point : result.Points) {
        page.Text.push_back("  " + PointValueText(point));
        page.Figure.Points.push_back(DecimalOf(point));
    }
    if (result.Chord) {
        page.Text.push_back("lunghezza della corda = " + ValueText(*result.Chord));
    }
    if (result.SegmentArea) {
        page.Text.push_back("area del segmento parabolico = 4/3 del triangolo inscritto = " +
                            ValueText(*result.SegmentArea));
    }
    return page;
}

LinePage TangentsFromPointPage(const ExactTerms& conic, const Rational& x0, const Rational& y0) {
    LinePage page;
    page.Text = {"punto: P" + ExactPointText({ExactOf(x0), ExactOf(y0)})};
    if (!HasTangents(conic)) {
        page.Text.push_back("le tangenti non sono definite per questa conica");
        return page;
    }
    const TangentsFromPoint result = TangentsThrough(conic, x0, y0);
    if (result.Place == PointPlace::On) {
        page.Text.push_back("il punto appartiene alla conica");
        page.Text.push_back("tangente (per sdoppiamento): " +
                            LineValueText(result.Tangents.front().Line));
        AddToDrawing(page, result.Tangents);
        return page;
    }
    page.Text.push_back("fascio di rette per P: " + PencilThroughText(x0, y0));
    AddWorking(page.Text, conic, *result.Working, "m");
    const LineIntersection& vertical = *result.Vertical;
    page.Text.push_back("retta verticale x = " + RationalText(x0) + ": " +
                        EquationText(vertical.Resolvent, "y") + ", " +
                        DiscriminantText(vertical.Resolvent) + ": " +
                        (vertical.Position == LinePosition::Tangent ? "tangente" : "non tangente"));
    if (result.Place == PointPlace::Inside) {
        page.Text.push_back("nessuna tangente: il punto è interno alla conica");
        return page;
    }
    AddTangents(page, result.Tangents);
    if (result.OtherParallel) {
        page.Text.push_back(std::string("una sola tangente: l'altra retta sarebbe parallela ") +
                            ParallelWords(conic));
    }
    return page;
}

LinePage TangentsParallelPage(const ExactTerms& conic, const RationalLine& direction) {
    LinePage page;
    page.Text = {"direzione: " +
                 LineEquationText(DecimalOf(ExactOf(RationalLine{direction.A, direction.B, 0})))};
    if (!HasTangents(conic)) {
        page.Text.push_back("le tangenti non sono definite per questa conica");
        return page;
    }
    const TangentsOfDirection result = TangentsParallelTo(conic, direction);
    if (result.Asymptotic) {
        page.Text.push_back(std::string("nessuna tangente: la direzione è parallela ") +
                            ParallelWords(conic));
        return page;
    }
    page.Text.push_back("fascio di rette parallele: " +
                        PencilOfDirectionText(result.Working->Pencil));
    AddWorking(page.Text, conic, *result.Working, "q");
    if (result.Tangents.empty()) {
        page.Text.push_back("nessuna tangente in questa direzione");
        return page;
    }
    AddTangents(page, result.Tangents);
    return page;
}
