#include "conic/ExactElements.h"

namespace {

// An unnormalised direction with rational components.
struct ExactDirection {
    Rational X, Y;
    Rational LengthSquared() const { return X * X + Y * Y; }
};

ExactDirection Reversed(const ExactDirection& v) {
    return {-v.X, -v.Y};
}

// Pointing to the right, or up when vertical, as the decimal analysis takes its axes.
ExactDirection Rightwards(const ExactDirection& v) {
    return v.X < 0 || (v.X == 0 && v.Y < 0) ? Reversed(v) : v;
}

SurdPoint RationalPoint(const Rational& x, const Rational& y) {
    return {RationalSurd(x), RationalSurd(y)};
}

// from + s·v, s = ±√(sSquared).
std::optional<SurdPoint> Along(const SurdPoint& from, const ExactDirection& v,
                               const Rational& sSquared, int sign) {
    const auto s = SquareRootOf(sSquared);
    if (!s) {
        return std::nullopt;
    }
    const Surd step = sign < 0 ? Negated(*s) : *s;
    const auto x = Sum(from.X, Scaled(step, v.X));
    const auto y = Sum(from.Y, Scaled(step, v.Y));
    if (!x || !y) {
        return std::nullopt;
    }
    return SurdPoint{*x, *y};
}

// The line v.X·x + v.Y·y = k.
SurdLine LineOf(const ExactDirection& v, const Surd& k) {
    if (v.Y == 0) {
        return {true, RationalSurd(0), Scaled(k, Rational(1) / v.X)};
    }
    return {false, RationalSurd(-v.X / v.Y), Scaled(k, Rational(1) / v.Y)};
}

// The line perpendicular to v whose points P have v·P = v·through + s, s = ±√(sSquared).
std::optional<SurdLine> PerpendicularLine(const ExactDirection& v, const SurdPoint& through,
                                          const Rational& sSquared, int sign) {
    const auto s = SquareRootOf(sSquared);
    const auto dot = Sum(Scaled(through.X, v.X), Scaled(through.Y, v.Y));
    if (!s || !dot) {
        return std::nullopt;
    }
    const auto k = Sum(*dot, sign < 0 ? Negated(*s) : *s);
    return k ? std::optional<SurdLine>{LineOf(v, *k)} : std::nullopt;
}

template <typename T> std::vector<T> AllOrNothing(const std::vector<std::optional<T>>& items) {
    std::vector<T> all;
    for (const auto& item : items) {
        if (!item) {
            return {};
        }
        all.push_back(*item);
    }
    return all;
}

void AddCircle(ExactElements& e, const ExactMatrix& m) {
    const SurdPoint& c = *e.Centre;
    const Rational rSquared = c.X.P * c.X.P + c.Y.P * c.Y.P - m.a33 / m.a11;
    e.Radius = SquareRootOf(rSquared);
    e.SemiAxisA = e.Radius;
    e.SemiAxisB = e.Radius;
    e.FocalDistance = RationalSurd(0);
    e.Eccentricity = RationalSurd(0);
    e.Foci = {c};
    e.Reduced = ExactReduced{ReducedForm::Shape::Circle, RationalSurd(rSquared), RationalSurd(0)};
}

// The eigenvector of a rational eigenvalue, pointing rightwards.
ExactDirection EigenvectorOf(const ExactMatrix& m, const Rational& lambda) {
    if (m.a12 == 0) {
        return lambda == m.a11 ? ExactDirection{1, 0} : ExactDirection{0, 1};
    }
    return Rightwards({m.a12, lambda - m.a11});
}

// With the origin at the centre: t1 X² + t2 Y² + F' = 0 with X along the major (transverse)
// axis, t1 the eigenvalue along it.
void AddCentralConic(ExactElements& e, const ExactMatrix& m, bool hyperbola) {
    const Rational& trace = e.Invariants.Trace;
    const Rational constant = e.Invariants.MatrixDet / e.Invariants.DetA33;
    e.CanonicalConstant = RationalSurd(constant);
    const auto rootOfDiscriminant = SquareRootOf(trace * trace - 4 * e.Invariants.DetA33);
    if (!rootOfDiscriminant) {
        return;
    }
    const Surd smaller =
        Scaled(Sum(RationalSurd(trace), Negated(*rootOfDiscriminant)).value(), Rational(1, 2));
    const Surd larger =
        Scaled(Sum(RationalSurd(trace), *rootOfDiscriminant).value(), Rational(1, 2));
    // The ellipse's major axis has the eigenvalue nearer 0; the transverse axis the one of the
    // sign opposite F'.
    const bool smallerLeads = hyperbola ? constant > 0 : trace > 0;
    const Surd& t1 = smallerLeads ? smaller : larger;
    const Surd& t2 = smallerLeads ? larger : smaller;
    // Irrational eigenvalues leave a² and b² sums p + q√r, and nested radicals after them:
    // the decimals stand alone.
    if (!t1.IsRational()) {
        return;
    }
    const Rational a2 = -constant / t1.P;
    const Rational b2 = (hyperbola ? constant : Rational(-constant)) / t2.P;
    e.Reduced =
        ExactReduced{hyperbola ? ReducedForm::Shape::Hyperbola : ReducedForm::Shape::Ellipse,
                     RationalSurd(a2), RationalSurd(b2)};
    const Rational c2 = hyperbola ? Rational(a2 + b2) : Rational(a2 - b2);
    e.SemiAxisA = SquareRootOf(a2);
    e.SemiAxisB = SquareRootOf(b2);
    e.FocalDistance = SquareRootOf(c2);
    e.Eccentricity = SquareRootOf(c2 / a2);
    const ExactDirection u = EigenvectorOf(m, t1.P);
    const ExactDirection w = EigenvectorOf(m, t2.P);
    const Rational uu = u.LengthSquared();
    const SurdPoint& centre = *e.Centre;
    e.Foci = AllOrNothing<SurdPoint>({Along(centre, u, c2 / uu, 1), Along(centre, u, c2 / uu, -1)});
    std::vector<std::optional<SurdPoint>> vertices{Along(centre, u, a2 / uu, 1),
                                                   Along(centre, u, a2 / uu, -1)};
    if (!hyperbola) {
        vertices.push_back(Along(centre, w, b2 / w.LengthSquared(), 1));
        vertices.push_back(Along(centre, w, b2 / w.LengthSquared(), -1));
    }
    e.Vertices = AllOrNothing(vertices);
    // At a²/c from the centre along u: v·P = v·C ± (a²/c)·|v|.
    const Rational shift = a2 * a2 * uu / c2;
    e.Directrices = AllOrNothing<SurdLine>(
        {PerpendicularLine(u, centre, shift, 1), PerpendicularLine(u, centre, shift, -1)});
}

SurdPoint ParabolaVertexOf(const ExactMatrix& m) {
    if (m.a22 == 0) {
        return RationalPoint(-m.a13 / m.a11, (m.a13 * m.a13 - m.a11 * m.a33) / (2 * m.a11 * m.a23));
    }
    if (m.a11 == 0) {
        return RationalPoint((m.a23 * m.a23 - m.a22 * m.a33) / (2 * m.a22 * m.a13), -m.a23 / m.a22);
    }
    // On the axis y = slope·x + k the quadratic terms cancel: one linear equation in x.
    const Rational slope = -m.a12 / m.a22;
    const Rational n = m.a22 / m.a12;
    const Rational k = -(m.a23 * n + m.a13) / (m.a22 * n + m.a12);
    const Rational t = m.a22 * k;
    const Rational x =
        (t * t + 2 * t * m.a23 + m.a22 * m.a33) / (2 * (m.a12 * m.a23 - m.a13 * m.a22));
    return RationalPoint(x, slope * x + k);
}

// With the origin at the vertex and X along the axis into the curve: Y² = 2p·X.
void AddParabola(ExactElements& e, const ExactMatrix& m) {
    // Along the axis, with the one eigenvalue other than 0.
    const ExactDirection w = m.a22 == 0   ? ExactDirection{0, 1}
                             : m.a11 == 0 ? ExactDirection{1, 0}
                                          : ExactDirection{m.a22, -m.a12};
    const Rational eigenvalue = m.a22 == 0 ? m.a11 : m.a11 == 0 ? m.a22 : e.Invariants.Trace;
    const Rational slopeTimesLength = (m.a13 * w.X + m.a23 * w.Y) / eigenvalue;
    const ExactDirection u = slopeTimesLength > 0 ? Reversed(w) : w;
    const Rational uu = u.LengthSquared();
    const Rational pSquare = slopeTimesLength * slopeTimesLength / uu;
    const SurdPoint vertex = ParabolaVertexOf(m);
    e.Vertex = vertex;
    e.Vertices = {vertex};
    e.Eccentricity = RationalSurd(1);
    e.Parameter = SquareRootOf(pSquare);
    e.Eigenvalues = {RationalSurd(0), RationalSurd(e.Invariants.Trace)};
    const auto twiceP = SquareRootOf(4 * pSquare);
    if (twiceP) {
        e.Reduced = ExactReduced{ReducedForm::Shape::Parabola, *twiceP, RationalSurd(0)};
    }
    e.Foci = AllOrNothing<SurdPoint>({Along(vertex, u, pSquare / (4 * uu), 1)});
    e.Directrices = AllOrNothing<SurdLine>({PerpendicularLine(u, vertex, pSquare * uu / 4, -1)});
    // The axis: u·(x, y) rotated a quarter turn through the vertex.
    const ExactDirection normal{-u.Y, u.X};
    e.Axis = PerpendicularLine(normal, vertex, 0, 1);
}

// As the decimal analysis takes them: the polar of the point at infinity (p, q, 0).
std::optional<SurdLine> PolarOfDirection(const ExactMatrix& m, const Surd& p, const Surd& q) {
    const auto denominator = Sum(Scaled(p, m.a12), Scaled(q, m.a22));
    const auto slopeTerm = Sum(Scaled(p, m.a11), Scaled(q, m.a12));
    const auto constantTerm = Sum(Scaled(p, m.a13), Scaled(q, m.a23));
    if (!denominator || !slopeTerm || !constantTerm) {
        return std::nullopt;
    }
    const auto slope = Quotient(Negated(*slopeTerm), *denominator);
    const auto k = Quotient(Negated(*constantTerm), *denominator);
    if (!slope || !k) {
        return std::nullopt;
    }
    return SurdLine{false, *slope, *k};
}

std::vector<SurdLine> IntersectingLines(const ExactMatrix& m, const ExactElements& e) {
    const Surd a11 = RationalSurd(m.a11), a12 = RationalSurd(m.a12), a22 = RationalSurd(m.a22);
    if (m.a22 == 0) {
        return AllOrNothing<SurdLine>({PolarOfDirection(m, Scaled(a12, -2), a11),
                                       SurdLine{true, RationalSurd(0), e.Centre->X}});
    }
    if (m.a11 == 0) {
        return AllOrNothing<SurdLine>({PolarOfDirection(m, a22, Scaled(a12, -2)),
                                       PolarOfDirection(m, RationalSurd(1), RationalSurd(0))});
    }
    const auto r = SquareRootOf(-e.Invariants.DetA33);
    if (!r) {
        return {};
    }
    return AllOrNothing<SurdLine>(
        {PolarOfDirection(m, Sum(Negated(a12), *r).value(), a11),
         PolarOfDirection(m, Sum(Negated(a12), Negated(*r)).value(), a11)});
}

// A square minus -radicand: the lines a·x + b·y + c ∓ √(-radicand) = 0.
std::vector<SurdLine> DegenerateParabolaLines(const ExactMatrix& m, ConicKind kind) {
    const auto t = SquareRootOf(-DegenerateParabolaRadicand(m));
    if (!t) {
        return {};
    }
    const bool vertical = m.a22 == 0;
    const ExactDirection normal =
        vertical ? ExactDirection{m.a11, 0} : ExactDirection{m.a12, m.a22};
    const Rational c0 = vertical ? m.a13 : m.a23;
    std::vector<SurdLine> lines{LineOf(normal, Sum(RationalSurd(-c0), *t).value())};
    if (kind == ConicKind::ParallelLines) {
        lines.push_back(LineOf(normal, Sum(RationalSurd(-c0), Negated(*t)).value()));
    }
    return lines;
}

// After the turn by Θ, tan 2Θ = b / (a - c) with Θ in (-45°, 45°) (45° for a = c), the
// coefficient of X² is t1 = (I1 + s·√(I1² - 4·I2)) / 2, s the sign of a - c (of b for a = c).
std::vector<Surd> RotatedEigenvalues(const ExactMatrix& m, const ExactInvariants& invariants) {
    const Rational& trace = invariants.Trace;
    const auto root = SquareRootOf(trace * trace - 4 * invariants.DetA33);
    if (!root) {
        return {};
    }
    const int sign = m.a11 != m.a22 ? Rational(m.a11 - m.a22).sign() : m.a12.sign();
    const Surd half = Scaled(*root, Rational(sign < 0 ? -1 : 1, 2));
    return {Sum(RationalSurd(trace / 2), half).value(),
            Sum(RationalSurd(trace / 2), Negated(half)).value()};
}

} // namespace

ExactElements ExactElementsOf(const ExactTerms& terms, ConicKind kind) {
    ExactElements e;
    e.Invariants = InvariantsOf(terms);
    const ExactMatrix m = ExactMatrixOf(terms);
    const Rational& detA33 = e.Invariants.DetA33;
    if (m.a12 != 0 && m.a11 != m.a22) {
        e.TanTwoTheta = 2 * m.a12 / (m.a11 - m.a22);
    }
    e.Eigenvalues = RotatedEigenvalues(m, e.Invariants);
    if (detA33 != 0) {
        e.Centre = RationalPoint((m.a12 * m.a23 - m.a13 * m.a22) / detA33,
                                 (m.a12 * m.a13 - m.a11 * m.a23) / detA33);
    }
    switch (kind) {
    case ConicKind::Circle:
        AddCircle(e, m);
        break;
    case ConicKind::Ellipse:
    case ConicKind::Hyperbola:
        AddCentralConic(e, m, kind == ConicKind::Hyperbola);
        break;
    case ConicKind::Parabola:
        AddParabola(e, m);
        break;
    case ConicKind::IntersectingLines:
        e.Lines = IntersectingLines(m, e);
        break;
    case ConicKind::DoubleLine:
    case ConicKind::ParallelLines:
        e.Lines = DegenerateParabolaLines(m, kind);
        break;
    case ConicKind::FirstDegreeLine:
        e.Lines = {LineOf({2 * m.a13, 2 * m.a23}, RationalSurd(-m.a33))};
        break;
    default:
        break;
    }
    return e;
}

namespace {

// "X²", "X²/9", "5Y²/6": a fraction's denominator goes before the square, as a student
// writes it.
std::string SquareOver(const std::string& square, const Rational& value) {
    const Integer top = boost::multiprecision::numerator(value);
    const Integer bottom = boost::multiprecision::denominator(value);
    const std::string times = bottom == 1 ? square : bottom.str() + square;
    return top == 1 ? times : times + "/" + top.str();
}

} // namespace

std::string ReducedEquationText(const ExactReduced& form) {
    const std::string first = SurdText(form.First);
    switch (form.Of) {
    case ReducedForm::Shape::Circle:
        return "X² + Y² = " + first;
    case ReducedForm::Shape::Ellipse:
    case ReducedForm::Shape::Hyperbola:
        return SquareOver("X²", form.First.P) +
               (form.Of == ReducedForm::Shape::Hyperbola ? " - " : " + ") +
               SquareOver("Y²", form.Second.P) + " = 1";
    case ReducedForm::Shape::Parabola:
        break;
    }
    const std::string factor = form.First.IsInteger() ? first : FactorText(form.First) + "·";
    return "Y² = " + (first == "1" ? std::string() : factor) + "X";
}
