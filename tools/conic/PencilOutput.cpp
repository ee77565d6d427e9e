#include "conic/PencilOutput.h"

#include "conic/ConicIntersection.h"
#include "conic/ConicJson.h"
#include "conic/ConicText.h"
#include "conic/ExactGeometry.h"
#include "conic/JsonText.h"
#include "conic/PencilTexts.h"

namespace {

Coefficients Doubles(const ExactTerms& terms) {
    Coefficients doubles{};
    for (std::size_t i = 0; i < terms.size(); ++i) {
        doubles[i] = ToDouble(terms[i]);
    }
    return doubles;
}

std::string PointJson(const WorkingPoint& p) {
    return "{\"x\": " + JsonNumber(p.X.Decimal) + ", \"y\": " + JsonNumber(p.Y.Decimal) + "}";
}

std::string KJson(const PencilMember& m) {
    if (m.IsInfinite()) {
        return "\"k\": null, \"k_exact\": \"∞\"";
    }
    return "\"k\": " + JsonNumber(m.K->Decimal) +
           ", \"k_exact\": " + (m.K->Exact ? JsonString(SurdText(*m.K->Exact)) : "null");
}

std::string MembersJson(const Pencil& pencil, const PencilMembers& members) {
    return JsonListOf(members.Members, [&](const PencilMember& m) {
        return "{" + KJson(m) + ", \"coefficients\": " + JsonCoefficients(MemberTerms(pencil, m)) +
               "}";
    });
}

// The lines of a degenerate member, normalised as the tool's JSON writes lines.
std::string LinesJson(const Pencil& pencil, const PencilMember& member) {
    return JsonListOf(MemberLines(pencil, member), JsonLine);
}

const char* ConditionKey(PencilCondition::Kind kind) {
    switch (kind) {
    case PencilCondition::Kind::Through:
        return "through";
    case PencilCondition::Kind::TangentTo:
        return "tangent-to";
    case PencilCondition::Kind::CentreOn:
        break;
    }
    return "centre-on";
}

} // namespace

std::string PencilText(const Pencil& pencil, const std::optional<PencilCondition>& condition) {
    std::string text = "Fascio di coniche\n";
    for (const std::string& line : PencilPage(pencil)) {
        text += line + "\n";
    }
    if (condition) {
        text += PencilConditionTitle(*condition) + "\n";
        const PencilMembers members = MembersMeeting(pencil, *condition);
        if (members.Every) {
            text += "  tutte le coniche del fascio\n";
        } else if (members.Members.empty()) {
            text += "  nessuna\n";
        }
        for (const PencilMember& m : members.Members) {
            text += "  " + MemberKText(m) + ": " + MemberEquationText(pencil, m) + "\n";
        }
    }
    return text;
}

std::string PencilJson(const Pencil& pencil, const std::optional<PencilCondition>& condition) {
    const PencilMembers degenerate = DegenerateMembers(pencil);
    const PencilMembers parabolas = ParabolaMembers(pencil);
    const PencilMembers circles = CircleMembers(pencil);
    const PencilMembers equilateral = EquilateralMembers(pencil);
    const char* every = parabolas.Every     ? "\"parabola\""
                        : circles.Every     ? "\"circle\""
                        : equilateral.Every ? "\"equilateral\""
                                            : "null";
    std::string json = "{\"generators\": [" + JsonCoefficients(Doubles(pencil.First)) + ", " +
                       JsonCoefficients(Doubles(pencil.Second)) + "]";
    json += ", \"base_points\": " +
            JsonListOf(CommonPoints(pencil.First, pencil.Second).Points, PointJson);
    json += ", \"degenerate\": " + JsonListOf(degenerate.Members, [&](const PencilMember& m) {
                return "{" + KJson(m) + ", \"lines\": " + LinesJson(pencil, m) + "}";
            });
    json += ", \"parabolas\": " + MembersJson(pencil, parabolas);
    json += ", \"circles\": " + MembersJson(pencil, circles);
    json += ", \"equilateral\": " + MembersJson(pencil, equilateral);
    json += std::string(", \"every_member\": ") + every;
    json += ", \"condition\": ";
    if (condition) {
        json += std::string("{\"kind\": \"") + ConditionKey(condition->Of) +
                "\", \"members\": " + MembersJson(pencil, MembersMeeting(pencil, *condition)) + "}";
    } else {
        json += "null";
    }
    return json + "}";
}

std::string IntersectionsText(const ExactTerms& first, const ExactTerms& second) {
    return "Punti comuni con " + EquationText(Doubles(second)) + ": " +
           BasePointsText(CommonPoints(first, second)) + "\n";
}

std::string IntersectionsJson(const ExactTerms& first, const ExactTerms& second) {
    const Intersection common = CommonPoints(first, second);
    return "{\"points\": " + JsonListOf(common.Points, PointJson) + ", \"exact\": " +
           JsonListOf(common.Points,
                      [](const WorkingPoint& p) {
                          return p.X.Exact && p.Y.Exact ? JsonString(ExactPointText(p))
                                                        : std::string("null");
                      }) +
           "}";
}

namespace {

FurtherConic FurtherConicOf(const ExactTerms& terms, std::string label, bool lighter) {
    return {AnalyseMatrix(terms), std::move(label), lighter};
}

LineFigure CommonPointsFigure(const ExactTerms& first, const ExactTerms& second) {
    LineFigure figure;
    for (const WorkingPoint& point : CommonPoints(first, second).Points) {
        figure.Points.push_back(DecimalOf(point));
    }
    return figure;
}

} // namespace

void AddPencilToFigure(FigureRequest& figure, const Pencil& pencil,
                       const std::optional<PencilCondition>& condition) {
    figure.Also.push_back(FurtherConicOf(pencil.Second, ExactEquationText(pencil.Second), false));
    if (condition) {
        for (const PencilMember& member : MembersMeeting(pencil, *condition).Members) {
            const std::array<double, 6> t = MemberTerms(pencil, member);
            figure.Also.push_back({AnalyseMatrix(MatrixOf(t)),
                                   MemberKText(member) + ": " + MemberEquationText(pencil, member),
                                   true});
        }
    }
    figure.LineFigures.push_back(CommonPointsFigure(pencil.First, pencil.Second));
}

void AddIntersectionToFigure(FigureRequest& figure, const ExactTerms& first,
                             const ExactTerms& second) {
    figure.Also.push_back(FurtherConicOf(second, ExactEquationText(second), false));
    figure.LineFigures.push_back(CommonPointsFigure(first, second));
}
