#include "conic/Pencil.h"

#include "conic/ConicAnalysis.h"
#include "conic/NumberFormat.h"

#include <algorithm>

namespace {

// The sign of p at the member's k, exactly where k is exact.
int SignAt(const Polynomial& p, const ExactReal& k) {
    if (k.Exact) {
        return SignOf(ValueAt(p, *k.Exact));
    }
    const double value = ValueAt(p, k.Decimal);
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// The sign for k = ∞: that of C2's own value, the coefficient of k^degree.
int SignAtInfinity(const Polynomial& p, int degree) {
    return p.At(degree).sign();
}

int SignAt(const Polynomial& p, int degree, const PencilMember& member) {
    return member.IsInfinite() ? SignAtInfinity(p, degree) : SignAt(p, *member.K);
}

PencilMembers Keeping(PencilMembers members, const auto& keep) {
    std::erase_if(members.Members, [&](const PencilMember& m) { return !keep(m); });
    return members;
}

bool SameMember(const PencilMember& x, const PencilMember& y) {
    if (x.IsInfinite() || y.IsInfinite()) {
        return x.IsInfinite() == y.IsInfinite();
    }
    if (x.K->Exact && y.K->Exact) {
        return *x.K->Exact == *y.K->Exact;
    }
    return x.K->Decimal == y.K->Decimal;
}

// The factor before k: none for 1, "1/2·" for a fraction.
std::string KFactorText(const Rational& magnitude) {
    if (magnitude == 1) {
        return "";
    }
    return RationalText(magnitude) + (denominator(magnitude) != 1 ? "·" : "");
}

// "(1 + 2k)", "2k", "-3": a coefficient c0 + c1·k, with its sign apart.
struct SignedText {
    bool Negative = false;
    std::string Magnitude; // "" for a factor of 1 before a variable
};

SignedText CoefficientText(const Polynomial& t, bool beforeVariable) {
    const Rational c0 = t.At(0);
    const Rational c1 = t.At(1);
    if (c1 == 0) {
        const Rational magnitude = c0 < 0 ? Rational(-c0) : c0;
        return {c0 < 0, magnitude == 1 && beforeVariable ? "" : RationalText(magnitude)};
    }
    const Rational magnitude1 = c1 < 0 ? Rational(-c1) : c1;
    if (c0 == 0) {
        return {c1 < 0, KFactorText(magnitude1) + "k"};
    }
    return {false,
            "(" + RationalText(c0) + (c1 < 0 ? " - " : " + ") + KFactorText(magnitude1) + "k)"};
}

} // namespace

std::array<Polynomial, 6> PencilTerms(const Pencil& pencil) {
    std::array<Polynomial, 6> terms;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        terms[i] = Linear(pencil.First[i], pencil.Second[i]);
    }
    return terms;
}

std::string PencilEquationText(const Pencil& pencil) {
    static const char* const VARIABLES[] = {"x²", "xy", "y²", "x", "y", ""};
    const std::array<Polynomial, 6> terms = PencilTerms(pencil);
    std::string text;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (terms[i].Degree() < 0) {
            continue;
        }
        const bool variable = *VARIABLES[i] != '\0';
        const SignedText c = CoefficientText(terms[i], variable);
        text += text.empty() ? (c.Negative ? "-" : "") : (c.Negative ? " - " : " + ");
        const std::string magnitude = c.Magnitude.empty() && !variable ? "1" : c.Magnitude;
        text += magnitude + VARIABLES[i];
    }
    return (text.empty() ? "0" : text) + " = 0";
}

Polynomial PencilTrace(const Pencil& pencil) {
    const std::array<Polynomial, 6> t = PencilTerms(pencil);
    return t[0] + t[2];
}

Polynomial PencilDetA33(const Pencil& pencil) {
    const std::array<Polynomial, 6> t = PencilTerms(pencil);
    return t[0] * t[2] + (t[1] * t[1]).Scaled(Rational(-1, 4));
}

Polynomial PencilDeterminant(const Pencil& pencil) {
    const std::array<Polynomial, 6> t = PencilTerms(pencil);
    const Polynomial a = t[0], halfB = t[1].Scaled(Rational(1, 2)), c = t[2];
    const Polynomial halfD = t[3].Scaled(Rational(1, 2)), halfE = t[4].Scaled(Rational(1, 2));
    const Polynomial f = t[5];
    const Rational minus = -1;
    return a * (c * f + (halfE * halfE).Scaled(minus)) +
           halfB * (halfB * f + (halfE * halfD).Scaled(minus)).Scaled(minus) +
           halfD * (halfB * halfE + (c * halfD).Scaled(minus));
}

std::array<double, 6> MemberTerms(const Pencil& pencil, const PencilMember& member) {
    std::array<double, 6> terms{};
    for (std::size_t i = 0; i < terms.size(); ++i) {
        terms[i] = member.IsInfinite()
                       ? ToDouble(pencil.Second[i])
                       : ToDouble(pencil.First[i]) + member.K->Decimal * ToDouble(pencil.Second[i]);
    }
    if (const std::optional<ExactTerms> exact = ExactMemberTerms(pencil, member)) {
        for (std::size_t i = 0; i < terms.size(); ++i) {
            terms[i] = ToDouble((*exact)[i]);
        }
    }
    return terms;
}

std::optional<ExactTerms> ExactMemberTerms(const Pencil& pencil, const PencilMember& member) {
    if (member.IsInfinite()) {
        return pencil.Second;
    }
    if (!member.K->Exact || !member.K->Exact->IsRational()) {
        return std::nullopt;
    }
    ExactTerms terms;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        terms[i] = pencil.First[i] + member.K->Exact->P * pencil.Second[i];
    }
    return terms;
}

std::string MemberKText(const PencilMember& member) {
    if (member.IsInfinite()) {
        return "k = ∞";
    }
    return member.K->Exact ? "k = " + SurdText(*member.K->Exact)
                           : "k ≈ " + RealToText(member.K->Decimal);
}

PencilMembers MembersWhere(const Polynomial& p, int degree) {
    if (p.Degree() < 0) {
        return {true, {}};
    }
    PencilMembers members;
    for (const ExactReal& root : AscendingRealRoots(p)) {
        members.Members.push_back({root});
    }
    if (p.Degree() < degree) {
        members.Members.push_back({});
    }
    return members;
}

PencilMembers DegenerateMembers(const Pencil& pencil) {
    return MembersWhere(PencilDeterminant(pencil), 3);
}

PencilMembers ParabolaMembers(const Pencil& pencil) {
    const Polynomial determinant = PencilDeterminant(pencil);
    return Keeping(MembersWhere(PencilDetA33(pencil), 2),
                   [&](const PencilMember& m) { return SignAt(determinant, 3, m) != 0; });
}

PencilMembers CircleMembers(const Pencil& pencil) {
    const std::array<Polynomial, 6> t = PencilTerms(pencil);
    const PencilMembers equalSquares = MembersWhere(t[0] + t[2].Scaled(-1), 1);
    const PencilMembers noProduct = MembersWhere(t[1], 1);
    PencilMembers both;
    if (equalSquares.Every || noProduct.Every) {
        both = equalSquares.Every ? noProduct : equalSquares;
    } else {
        for (const PencilMember& m : equalSquares.Members) {
            if (std::any_of(noProduct.Members.begin(), noProduct.Members.end(),
                            [&](const PencilMember& n) { return SameMember(m, n); })) {
                both.Members.push_back(m);
            }
        }
    }
    return Keeping(both, [&](const PencilMember& m) { return SignAt(t[0], 1, m) != 0; });
}

PencilMembers EquilateralMembers(const Pencil& pencil) {
    const Polynomial detA33 = PencilDetA33(pencil);
    const Polynomial determinant = PencilDeterminant(pencil);
    return Keeping(MembersWhere(PencilTrace(pencil), 1), [&](const PencilMember& m) {
        return SignAt(detA33, 2, m) < 0 && SignAt(determinant, 3, m) != 0;
    });
}

PencilMembers MembersThrough(const Pencil& pencil, const Rational& x, const Rational& y) {
    auto valueAt = [&](const ExactTerms& t) {
        return t[0] * x * x + t[1] * x * y + t[2] * y * y + t[3] * x + t[4] * y + t[5];
    };
    return MembersWhere(Linear(valueAt(pencil.First), valueAt(pencil.Second)), 1);
}

PencilMembers MembersTangentTo(const Pencil& pencil, const Rational& a, const Rational& b,
                               const Rational& c) {
    const std::array<Polynomial, 6> t = PencilTerms(pencil);
    // other = m·along + q along x (or y for a vertical line); the resolvent in along.
    const bool alongX = b != 0;
    const Rational m = alongX ? Rational(-a / b) : Rational(-b / a);
    const Rational q = alongX ? Rational(-c / b) : Rational(-c / a);
    const Polynomial &pa = alongX ? t[0] : t[2], &pc = alongX ? t[2] : t[0];
    const Polynomial &pd = alongX ? t[3] : t[4], &pe = alongX ? t[4] : t[3];
    const Polynomial quadratic = pa + t[1].Scaled(m) + pc.Scaled(m * m);
    const Polynomial linear = t[1].Scaled(q) + pc.Scaled(2 * m * q) + pd + pe.Scaled(m);
    const Polynomial constant = pc.Scaled(q * q) + pe.Scaled(q) + t[5];
    const Polynomial discriminant = linear * linear + (quadratic * constant).Scaled(-4);
    return Keeping(MembersWhere(discriminant, 2),
                   [&](const PencilMember& m) { return SignAt(quadratic, 1, m) != 0; });
}

PencilMembers MembersCentredOn(const Pencil& pencil, const Rational& a, const Rational& b,
                               const Rational& c) {
    const std::array<Polynomial, 6> t = PencilTerms(pencil);
    const Polynomial detA33 = PencilDetA33(pencil);
    const Polynomial determinant = PencilDeterminant(pencil);
    const Rational half(1, 2), quarter(1, 4);
    auto nonDegenerate = [&](const PencilMember& m) { return SignAt(determinant, 3, m) != 0; };
    if (detA33.Degree() >= 0) {
        // The centre (Nx/I2, Ny/I2) by Cramer's rule; on the line: a·Nx + b·Ny + c·I2 = 0.
        const Polynomial nx = (t[1] * t[4]).Scaled(quarter) + (t[2] * t[3]).Scaled(-half);
        const Polynomial ny = (t[1] * t[3]).Scaled(quarter) + (t[0] * t[4]).Scaled(-half);
        PencilMembers central = Keeping(
            MembersWhere(nx.Scaled(a) + ny.Scaled(b) + detA33.Scaled(c), 2),
            [&](const PencilMember& m) { return SignAt(detA33, 2, m) != 0 && nonDegenerate(m); });
        // The parabolas among the members: their vertex from their own analysis.
        for (const PencilMember& m : ParabolaMembers(pencil).Members) {
            const AnalysisResults parabola = AnalyseMatrix(MatrixOf(MemberTerms(pencil, m)));
            if (parabola.Vertex) {
                const double value = ToDouble(a) * parabola.Vertex->X +
                                     ToDouble(b) * parabola.Vertex->Y + ToDouble(c);
                const double scale = std::fabs(ToDouble(a)) + std::fabs(ToDouble(b)) + 1;
                if (std::fabs(value) <=
                    1e-9 * scale *
                        (1 + std::fabs(parabola.Vertex->X) + std::fabs(parabola.Vertex->Y))) {
                    central.Members.push_back(m);
                }
            }
        }
        return central;
    }
    // Every member a parabola. With a vertical axis (no xy, no y²) the member is
    // A x² + D x + E y + F = 0 with vertex (-D/2A ; (D² - 4AF)/4AE): on the line where
    // -2a·D·E + b·(D² - 4AF) + 4c·A·E = 0; a horizontal axis the same with x and y swapped.
    const bool vertical = t[1].Degree() < 0 && t[2].Degree() < 0;
    const bool horizontal = t[1].Degree() < 0 && t[0].Degree() < 0;
    if (!vertical && !horizontal) {
        return {};
    }
    const Polynomial &lead = vertical ? t[0] : t[2], &along = vertical ? t[3] : t[4];
    const Polynomial& across = vertical ? t[4] : t[3];
    const Rational &alongCoefficient = vertical ? a : b, &acrossCoefficient = vertical ? b : a;
    const Polynomial condition =
        (along * across).Scaled(-2 * alongCoefficient) +
        (along * along + (lead * t[5]).Scaled(-4)).Scaled(acrossCoefficient) +
        (lead * across).Scaled(4 * c);
    return Keeping(MembersWhere(condition, 2), [&](const PencilMember& m) {
        return SignAt(lead, 1, m) != 0 && SignAt(across, 1, m) != 0;
    });
}

PencilMembers MembersMeeting(const Pencil& pencil, const PencilCondition& c) {
    switch (c.Of) {
    case PencilCondition::Kind::Through:
        return MembersThrough(pencil, c.Data[0], c.Data[1]);
    case PencilCondition::Kind::TangentTo:
        return MembersTangentTo(pencil, c.Data[0], c.Data[1], c.Data[2]);
    case PencilCondition::Kind::CentreOn:
        break;
    }
    return MembersCentredOn(pencil, c.Data[0], c.Data[1], c.Data[2]);
}
