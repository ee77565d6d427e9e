#include "conic/ConicIntersection.h"

#include "conic/ConicAnalysis.h"
#include "conic/Pencil.h"

#include <cmath>

namespace {

// The second-degree terms of the conic, a x² + b xy + c y², as two factors α x + β y.
struct LinearFactor {
    Rational Alpha, Beta;
};

WorkingPoint PointOf(const ExactReal& along, const std::optional<Surd>& exactOther, double other,
                     bool alongIsX) {
    WorkingPoint point;
    (alongIsX ? point.X : point.Y) = along;
    (alongIsX ? point.Y : point.X) = ExactReal{other, exactOther};
    return point;
}

// Numbers of a double line, for the members whose lines are not rational.
struct RealLine {
    double A, B, C;
};

std::vector<WorkingPoint> CutByRealLine(const ExactTerms& t, const RealLine& line) {
    const double a = ToDouble(t[0]), b = ToDouble(t[1]), c = ToDouble(t[2]);
    const double d = ToDouble(t[3]), e = ToDouble(t[4]), f = ToDouble(t[5]);
    const bool alongX = std::fabs(line.B) >= std::fabs(line.A);
    // other = m·along + q, and the resolvent in `along`.
    const double m = alongX ? -line.A / line.B : -line.B / line.A;
    const double q = alongX ? -line.C / line.B : -line.C / line.A;
    const double pa = alongX ? a : c, pc = alongX ? c : a, pd = alongX ? d : e, pe = alongX ? e : d;
    const double quadratic = pa + b * m + pc * m * m;
    const double linear = b * q + 2 * pc * m * q + pd + pe * m;
    const double constant = pc * q * q + pe * q + f;
    std::vector<double> roots;
    if (quadratic == 0) {
        if (linear != 0) {
            roots.push_back(-constant / linear);
        }
    } else {
        const double discriminant = linear * linear - 4 * quadratic * constant;
        if (discriminant >= 0) {
            const double r = std::sqrt(discriminant);
            roots.push_back((-linear - r) / (2 * quadratic));
            if (r > 0) {
                roots.push_back((-linear + r) / (2 * quadratic));
            }
        }
    }
    std::vector<WorkingPoint> points;
    for (const double root : roots) {
        points.push_back(PointOf({root, std::nullopt}, std::nullopt, m * root + q, alongX));
    }
    return points;
}

bool SamePoint(const WorkingPoint& p, const WorkingPoint& q) {
    if (p.X.Exact && p.Y.Exact && q.X.Exact && q.Y.Exact) {
        return *p.X.Exact == *q.X.Exact && *p.Y.Exact == *q.Y.Exact;
    }
    const double x = p.X.Decimal, y = p.Y.Decimal;
    const double scale = 1 + std::fabs(x) + std::fabs(y);
    return std::fabs(x - q.X.Decimal) <= 1e-9 * scale && std::fabs(y - q.Y.Decimal) <= 1e-9 * scale;
}

void AddPoints(Intersection& into, const Intersection& cut) {
    if (cut.Shared != Intersection::Extent::Points) {
        into.Shared = cut.Shared;
    }
    for (const WorkingPoint& point : cut.Points) {
        bool known = false;
        for (const WorkingPoint& other : into.Points) {
            known = known || SamePoint(point, other);
        }
        if (!known) {
            into.Points.push_back(point);
        }
    }
}

bool Proportional(const ExactTerms& x, const ExactTerms& y) {
    // x = λ·y for the λ of the first coefficient that is not 0 in y.
    for (std::size_t i = 0; i < y.size(); ++i) {
        if (y[i] != 0) {
            const Rational lambda = x[i] / y[i];
            for (std::size_t j = 0; j < y.size(); ++j) {
                if (x[j] != lambda * y[j]) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}

Rational Determinant(const ExactTerms& t) {
    const Rational a = t[0], hb = t[1] / 2, c = t[2], hd = t[3] / 2, he = t[4] / 2, f = t[5];
    return a * (c * f - he * he) - hb * (hb * f - he * hd) + hd * (hb * he - c * hd);
}

std::optional<std::vector<ExactLine>> ParallelLines(const ExactTerms& t) {
    const Rational &a = t[0], &b = t[1], &c = t[2], &d = t[3], &e = t[4], &f = t[5];
    // a x² + b xy + c y² = lead·u², u = x + s y (or y alone); the first-degree part is λ·u.
    const bool alongX = a != 0;
    const Rational lead = alongX ? a : c;
    const Rational s = alongX ? Rational(b / (2 * a)) : Rational(0);
    const Rational lambda = alongX ? d : e;
    const Rational discriminant = lambda * lambda - 4 * lead * f;
    const std::optional<Surd> root = SquareRootOf(discriminant);
    if (!root || !root->IsRational()) {
        return std::nullopt;
    }
    std::vector<ExactLine> lines;
    for (const int sign : {-1, 1}) {
        const Rational u = (-lambda + sign * root->P) / (2 * lead);
        lines.push_back(alongX ? ExactLine{1, s, -u} : ExactLine{0, 1, -u});
        if (discriminant == 0) {
            break;
        }
    }
    return lines;
}

std::optional<std::vector<ExactLine>> IntersectingLines(const ExactTerms& t,
                                                        const Rational& detA33) {
    const Rational &a = t[0], hb = t[1] / 2, &c = t[2], hd = t[3] / 2, he = t[4] / 2;
    const Rational centreX = (hb * he - c * hd) / detA33;
    const Rational centreY = (hb * hd - a * he) / detA33;
    const std::optional<Surd> root = SquareRootOf(t[1] * t[1] - 4 * a * c);
    if (!root || !root->IsRational()) {
        return std::nullopt;
    }
    std::vector<LinearFactor> factors;
    if (a != 0) {
        // a x² + b xy + c y² = a (x - m1 y)(x - m2 y).
        for (const int sign : {-1, 1}) {
            factors.push_back({1, -(-t[1] + sign * root->P) / (2 * a)});
        }
    } else {
        factors = {{0, 1}, {t[1], c}};
    }
    std::vector<ExactLine> lines;
    for (const LinearFactor& factor : factors) {
        lines.push_back(
            {factor.Alpha, factor.Beta, -(factor.Alpha * centreX + factor.Beta * centreY)});
    }
    return lines;
}

} // namespace

std::optional<std::vector<ExactLine>> RationalLinesOf(const ExactTerms& t) {
    if (t[0] == 0 && t[1] == 0 && t[2] == 0) {
        if (t[3] == 0 && t[4] == 0) {
            return std::nullopt;
        }
        return std::vector<ExactLine>{{t[3], t[4], t[5]}};
    }
    if (Determinant(t) != 0) {
        return std::nullopt;
    }
    const Rational detA33 = t[0] * t[2] - t[1] * t[1] / 4;
    if (detA33 > 0) {
        return std::nullopt;
    }
    return detA33 == 0 ? ParallelLines(t) : IntersectingLines(t, detA33);
}

Intersection CutByLine(const ExactTerms& t, const ExactLine& line) {
    const Rational &a = t[0], &b = t[1], &c = t[2], &d = t[3], &e = t[4], &f = t[5];
    // other = m·along + q, along x when the line is not vertical, and the resolvent in along.
    const bool alongX = line.B != 0;
    const Rational m = alongX ? Rational(-line.A / line.B) : Rational(-line.B / line.A);
    const Rational q = alongX ? Rational(-line.C / line.B) : Rational(-line.C / line.A);
    const Rational &pa = alongX ? a : c, &pc = alongX ? c : a;
    const Rational &pd = alongX ? d : e, &pe = alongX ? e : d;
    const Polynomial resolvent(
        {pc * q * q + pe * q + f, b * q + 2 * pc * m * q + pd + pe * m, pa + b * m + pc * m * m});
    Intersection cut;
    if (resolvent.Degree() < 0) {
        cut.Shared = Intersection::Extent::Line;
        return cut;
    }
    for (const ExactReal& root : AscendingRealRoots(resolvent)) {
        std::optional<Surd> other;
        if (root.Exact) {
            other = Sum(Scaled(*root.Exact, m), RationalSurd(q));
        }
        cut.Points.push_back(
            PointOf(root, other, ToDouble(m) * root.Decimal + ToDouble(q), alongX));
    }
    return cut;
}

Intersection CommonPoints(const ExactTerms& first, const ExactTerms& second) {
    Intersection common;
    if (Proportional(first, second)) {
        common.Shared = Intersection::Extent::Curve;
        return common;
    }
    const Pencil pencil{first, second};
    PencilMembers degenerate = DegenerateMembers(pencil);
    if (degenerate.Every) {
        degenerate.Members = {{ExactOf(RationalSurd(0))}, {}};
    }
    // A member is cut with the first conic, or with the second where it is the first itself.
    auto otherThan = [&](const PencilMember& member) {
        const bool isFirst = member.K && member.K->Exact && *member.K->Exact == RationalSurd(0);
        return isFirst ? second : first;
    };
    for (const PencilMember& member : degenerate.Members) {
        const std::optional<ExactTerms> terms = ExactMemberTerms(pencil, member);
        const auto lines = terms ? RationalLinesOf(*terms) : std::nullopt;
        if (!lines) {
            continue;
        }
        for (const ExactLine& line : *lines) {
            AddPoints(common, CutByLine(otherThan(member), line));
        }
        return common;
    }
    // No member splits into rational lines: the lines of one in doubles.
    for (const PencilMember& member : degenerate.Members) {
        const std::array<double, 6> t = MemberTerms(pencil, member);
        const ConicMatrix m = MatrixOf(t);
        const AnalysisResults analysis = AnalyseMatrix(m);
        if (analysis.Lines.empty()) {
            continue;
        }
        for (const LineCoeffs& line : analysis.Lines) {
            Intersection cut;
            cut.Points = CutByRealLine(otherThan(member), {line.a, line.b, line.c});
            AddPoints(common, cut);
        }
        return common;
    }
    return common;
}
