#include "conic/PencilTexts.h"

#include "conic/ConicAnalysis.h"
#include "conic/ElementTexts.h"
#include "conic/ExactGeometry.h"
#include "conic/ExactPlane.h"
#include "conic/LineText.h"
#include "conic/NumberFormat.h"

namespace {

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

} // namespace

std::string BasePointsText(const Intersection& base) {
    switch (base.Shared) {
    case Intersection::Extent::Curve:
        return "le due coniche coincidono: ogni loro punto è comune";
    case Intersection::Extent::Line:
        return "le due coniche hanno in comune una retta";
    case Intersection::Extent::Points:
        break;
    }
    if (base.Points.empty()) {
        return "nessun punto reale";
    }
    std::vector<std::string> points;
    for (const WorkingPoint& point : base.Points) {
        points.push_back(ExactPointText(point));
    }
    return Joined(points);
}

std::vector<LineCoeffs> MemberLines(const Pencil& pencil, const PencilMember& member) {
    std::vector<LineCoeffs> lines;
    const std::optional<ExactTerms> exact = ExactMemberTerms(pencil, member);
    if (const auto rational = exact ? RationalLinesOf(*exact) : std::nullopt) {
        for (const ExactLine& line : *rational) {
            lines.push_back({ToDouble(line.A), ToDouble(line.B), ToDouble(line.C)});
        }
        return lines;
    }
    return AnalyseMatrix(MatrixOf(MemberTerms(pencil, member))).Lines;
}

std::string MemberLinesText(const Pencil& pencil, const PencilMember& member) {
    const std::vector<LineCoeffs> lines = MemberLines(pencil, member);
    if (lines.empty()) {
        const AnalysisResults analysis = AnalyseMatrix(MatrixOf(MemberTerms(pencil, member)));
        return analysis.Kind == ConicKind::Point
                   ? "il solo punto " + PointText({analysis.CentreX, analysis.CentreY})
                   : "nessun punto reale";
    }
    std::vector<std::string> texts;
    for (const LineCoeffs& line : lines) {
        texts.push_back(LineEquationText(line));
    }
    return Joined(texts);
}

std::string MembersText(const PencilMembers& members, const std::string& everyMember) {
    if (members.Every) {
        return everyMember;
    }
    if (members.Members.empty()) {
        return "nessuna";
    }
    std::vector<std::string> texts;
    for (const PencilMember& member : members.Members) {
        texts.push_back(MemberKText(member));
    }
    return Joined(texts);
}

std::string PencilConditionTitle(const PencilCondition& c) {
    const std::string line = ExactLineText(ExactLine{c.Data[0], c.Data[1], c.Data[2]});
    switch (c.Of) {
    case PencilCondition::Kind::Through:
        return "Coniche del fascio passanti per " +
               ExactPointText(ExactPoint{c.Data[0], c.Data[1]}) + ":";
    case PencilCondition::Kind::TangentTo:
        return "Coniche del fascio tangenti alla retta " + line + ":";
    case PencilCondition::Kind::CentreOn:
        break;
    }
    return "Coniche del fascio con il centro (o il vertice) sulla retta " + line + ":";
}

std::string MemberEquationText(const Pencil& pencil, const PencilMember& member) {
    static const char* const VARIABLES[] = {"x²", "xy", "y²", "x", "y", ""};
    if (const std::optional<ExactTerms> exact = ExactMemberTerms(pencil, member)) {
        return ExactEquationText(*exact);
    }
    std::string text;
    for (std::size_t i = 0; i < pencil.First.size(); ++i) {
        std::string magnitude;
        bool negative = false;
        if (member.K->Exact) {
            // first + k·second has k's radicand.
            const Surd c =
                *Sum(RationalSurd(pencil.First[i]), Scaled(*member.K->Exact, pencil.Second[i]));
            const int sign = SignOf(c);
            if (sign == 0) {
                continue;
            }
            negative = sign < 0 && c.P <= 0;
            const Surd shown = negative ? Negated(c) : c;
            magnitude = shown == RationalSurd(1) && *VARIABLES[i] ? "" : FactorText(shown);
        } else {
            const double c =
                ToDouble(pencil.First[i]) + member.K->Decimal * ToDouble(pencil.Second[i]);
            if (c == 0) {
                continue;
            }
            negative = c < 0;
            magnitude = RealToText(negative ? -c : c);
        }
        text += text.empty() ? (negative ? "-" : "") : (negative ? " - " : " + ");
        text += magnitude + VARIABLES[i];
    }
    return (text.empty() ? "0" : text) + " = 0";
}

std::vector<std::string> PencilPage(const Pencil& pencil) {
    std::vector<std::string> page{"C1 + k·C2 = 0:", "  " + PencilEquationText(pencil),
                                  "Punti base: " +
                                      BasePointsText(CommonPoints(pencil.First, pencil.Second))};
    const PencilMembers degenerate = DegenerateMembers(pencil);
    if (degenerate.Every) {
        page.push_back("Coniche degeneri: tutte le coniche del fascio sono degeneri");
    } else if (degenerate.Members.empty()) {
        page.push_back("Coniche degeneri: nessuna");
    } else {
        const Polynomial determinant = PencilDeterminant(pencil);
        page.push_back(determinant.Degree() > 0 ? "Coniche degeneri (det = " +
                                                      PolynomialText(determinant, "k") + " = 0):"
                                                : std::string("Coniche degeneri:"));
        for (const PencilMember& member : degenerate.Members) {
            page.push_back("  " + MemberKText(member) + ": " + MemberLinesText(pencil, member));
        }
    }
    page.push_back("Parabole: " + MembersText(ParabolaMembers(pencil),
                                              "tutte le coniche del fascio sono parabole"));
    page.push_back("Circonferenze: " + MembersText(CircleMembers(pencil),
                                                   "tutte le coniche del fascio sono "
                                                   "circonferenze"));
    page.push_back("Iperboli equilatere: " +
                   MembersText(EquilateralMembers(pencil),
                               "tutte le coniche del fascio sono iperboli equilatere"));
    return page;
}
