#include "conic/PencilOutput.h"

#include "conic/ConicIntersection.h"
#include "conic/ConicText.h"
#include "conic/ExactGeometry.h"
#include "conic/JsonText.h"
#include "conic/PencilTexts.h"

#include <cmath>

namespace {

std::string Number(double value) {
    return JsonNumber(value);
}

template <typename T, typename Writer> std::string List(const std::vector<T>& items, Writer write) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i ? ", " : "") + write(items[i]);
    }
    return text + "]";
}

Coefficients Doubles(const ExactTerms& terms) {
    Coefficients doubles{};
    for (std::size_t i = 0; i < terms.size(); ++i) {
        doubles[i] = ToDouble(terms[i]);
    }
    return doubles;
}

std::string CoefficientsJson(const Coefficients& t) {
    std::string text = "{";
    for (std::size_t i = 0; i < t.size(); ++i) {
        text += std::string(i ? ", " : "") + "\"" + COEFFICIENT_NAMES[i] + "\": " + Number(t[i]);
    }
    return text + "}";
}

std::string PointJson(const WorkingPoint& p) {
    return "{\"x\": " + Number(p.X.Decimal) + ", \"y\": " + Number(p.Y.Decimal) + "}";
}

std::string KJson(const PencilMember& m) {
    if (m.IsInfinite()) {
        return "\"k\": null, \"k_exact\": \"∞\"";
    }
    return "\"k\": " + Number(m.K->Decimal) +
           ", \"k_exact\": " + (m.K->Exact ? JsonString(SurdText(*m.K->Exact)) : "null");
}

std::string MembersJson(const Pencil& pencil, const PencilMembers& members) {
    return List(members.Members, [&](const PencilMember& m) {
        return "{" + KJson(m) + ", \"coefficients\": " + CoefficientsJson(MemberTerms(pencil, m)) +
               "}";
    });
}

// The lines of a degenerate member, normalised as the tool's JSON writes lines.
std::string LinesJson(const Pencil& pencil, const PencilMember& member) {
    std::vector<LineCoeffs> lines;
    const std::optional<ExactTerms> exact = ExactMemberTerms(pencil, member);
    if (const auto rational = exact ? RationalLinesOf(*exact) : std::nullopt) {
        for (const ExactLine& line : *rational) {
            lines.push_back({ToDouble(line.A), ToDouble(line.B), ToDouble(line.C)});
        }
    } else {
        const std::array<double, 6> t = MemberTerms(pencil, member);
        lines = AnalyseMatrix(MatrixOf(t)).Lines;
    }
    return List(lines, [](LineCoeffs line) {
        double scale = std::hypot(line.a, line.b);
        if (line.a < 0 || (line.a == 0 && line.b < 0)) {
            scale = -scale;
        }
        return "{\"a\": " + Number(line.a / scale) + ", \"b\": " + Number(line.b / scale) +
               ", \"c\": " + Number(line.c / scale) + "}";
    });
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
    std::string json = "{\"generators\": [" + CoefficientsJson(Doubles(pencil.First)) + ", " +
                       CoefficientsJson(Doubles(pencil.Second)) + "]";
    json +=
        ", \"base_points\": " + List(CommonPoints(pencil.First, pencil.Second).Points, PointJson);
    json += ", \"degenerate\": " + List(degenerate.Members, [&](const PencilMember& m) {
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
    return "{\"points\": " + List(common.Points, PointJson) + ", \"exact\": " +
           List(common.Points,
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
