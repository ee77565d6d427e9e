#include "conic/LineIntersection.h"

#include "conic/ConicResolvent.h"

namespace {

// The working resolvent has constant coefficients for a line.
Polynomial Flattened(const ParametricQuadratic& q) {
    return Polynomial(std::vector<Rational>{q[0].At(0), q[1].At(0), q[2].At(0)});
}

LinePosition PositionOf(const Polynomial& resolvent) {
    switch (resolvent.Degree()) {
    case 2: {
        const Rational delta = DiscriminantOf(resolvent);
        return delta > 0    ? LinePosition::Secant
               : delta == 0 ? LinePosition::Tangent
                            : LinePosition::External;
    }
    case 1:
        return LinePosition::SecantOnePoint;
    case 0:
        return LinePosition::None;
    default:
        return LinePosition::Contained;
    }
}

// The chord's midpoint has rational coordinates (the mean of the resolvent's roots), and the
// line through it parallel to the axis meets the parabola at the third vertex of the
// triangle inscribed in the segment.
ExactReal ParabolicSegmentArea(const ExactTerms& conic, const PencilLine& line,
                               const Polynomial& resolvent, const WorkingPoint& p1,
                               const WorkingPoint& p2) {
    const ExactReal none = ExactOf(0);
    const WorkingPoint middle =
        PointAt(line, none, ExactOf(-resolvent.At(1) / (2 * resolvent.At(2))));
    // The axis runs along (2c, -b), or along the y axis when c = 0 (and so b = 0).
    const Rational alongX = conic[2] == 0 ? Rational(0) : Rational(2 * conic[2]);
    const Rational alongY = conic[2] == 0 ? Rational(1) : Rational(-conic[1]);
    const Rational midX = middle.X.Exact->P, midY = middle.Y.Exact->P;
    const RationalLine diameter{alongY, -alongX, alongX * midY - alongY * midX};
    const WorkingPoint vertex = IntersectLine(conic, diameter).Points.front();
    const ExactReal cross = (p2.X - p1.X) * (vertex.Y - p1.Y) - (p2.Y - p1.Y) * (vertex.X - p1.X);
    return Magnitude(cross) * ExactOf(Rational(2, 3));
}

} // namespace

LineIntersection IntersectLine(const ExactTerms& conic, const RationalLine& line) {
    const PencilLine pencil = PencilOf(line);
    LineIntersection result;
    result.InY = pencil.Vertical;
    result.Resolvent = Primitive(Flattened(ResolventAlong(conic, pencil)));
    result.Position = PositionOf(result.Resolvent);
    if (result.Resolvent.Degree() == 2) {
        result.Discriminant = DiscriminantOf(result.Resolvent);
    }
    const ExactReal none = ExactOf(0);
    for (const ExactReal& root : RealRoots(result.Resolvent)) {
        result.Points.push_back(PointAt(pencil, none, root));
    }
    if (result.Points.size() == 2) {
        const WorkingPoint& p1 = result.Points[0];
        const WorkingPoint& p2 = result.Points[1];
        const ExactReal dx = p1.X - p2.X, dy = p1.Y - p2.Y;
        result.Chord = SquareRoot(dx * dx + dy * dy);
        if (IsParabola(conic)) {
            result.SegmentArea = ParabolicSegmentArea(conic, pencil, result.Resolvent, p1, p2);
        }
    }
    return result;
}

const char* PositionKey(LinePosition position) {
    switch (position) {
    case LinePosition::Secant:
        return "secant";
    case LinePosition::Tangent:
        return "tangent";
    case LinePosition::External:
        return "external";
    case LinePosition::SecantOnePoint:
        return "secant-one-point";
    case LinePosition::Contained:
        return "contained";
    case LinePosition::None:
        break;
    }
    return "none";
}
