#include "conic/ConicTangents.h"

namespace {

// The one point of a line touching the conic: the double root of its resolvent.
ExactReal DoubleRoot(const ParametricQuadratic& resolvent, const ExactReal& t) {
    return -ValueAt(resolvent[1], t) / (ExactOf(2) * ValueAt(resolvent[2], t));
}

PencilWorking WorkPencil(const ExactTerms& conic, const PencilLine& pencil,
                         std::vector<Tangent>& tangents) {
    PencilWorking working{pencil, Primitive(ResolventAlong(conic, pencil)), {}, {}, {}};
    const ParametricQuadratic& q = working.Resolvent;
    working.Discriminant = Primitive(q[1] * q[1] - Polynomial(4) * q[0] * q[2]);
    for (const ExactReal& root : RealRoots(working.Discriminant)) {
        if (SignOf(ValueAt(q[2], root)) == 0) {
            working.ParallelRoots.push_back(root);
            continue;
        }
        working.Roots.push_back(root);
        tangents.push_back({LineAt(pencil, root), PointAt(pencil, root, DoubleRoot(q, root))});
    }
    return working;
}

// The polar line of (x0 ; y0): the equation "sdoppiata".
WorkingLine PolarLine(const ExactTerms& t, const Rational& x0, const Rational& y0) {
    return ExactOf(RationalLine{t[0] * x0 + t[1] * y0 / 2 + t[3] / 2,
                                t[1] * x0 / 2 + t[2] * y0 + t[4] / 2,
                                t[3] * x0 / 2 + t[4] * y0 / 2 + t[5]});
}

} // namespace

bool HasTangents(const ExactTerms& conic) {
    const Rational det = ExactMatrixDet(conic);
    // An ellipse with no real point: the quadratic part and the determinant of one sign.
    return det != 0 && !(ExactDetA33(conic) > 0 && conic[0] * det > 0);
}

TangentsFromPoint TangentsThrough(const ExactTerms& conic, const Rational& x0, const Rational& y0) {
    TangentsFromPoint result;
    const WorkingPoint point{ExactOf(x0), ExactOf(y0)};
    if (ValueAt(conic, x0, y0) == 0) {
        result.Place = PointPlace::On;
        result.Tangents.push_back({PolarLine(conic, x0, y0), point});
        return result;
    }
    // y - y0 = m (x - x0): slope m, intercept y0 - m x0.
    const PencilLine pencil{Variable(), Polynomial(y0) - Polynomial(x0) * Variable(), false};
    result.Working = WorkPencil(conic, pencil, result.Tangents);
    result.Vertical = IntersectLine(conic, RationalLine{1, 0, -x0});
    if (result.Vertical->Position == LinePosition::Tangent) {
        result.Tangents.push_back(
            {ExactOf(RationalLine{1, 0, -x0}), result.Vertical->Points.front()});
    }
    // A pencil's Delta short of the second degree has lost the root of the vertical line.
    const bool verticalLost = result.Working->Discriminant.Degree() < 2 &&
                              result.Vertical->Position != LinePosition::Tangent;
    result.OtherParallel =
        result.Tangents.size() == 1 && (!result.Working->ParallelRoots.empty() || verticalLost);
    result.Place = result.Tangents.empty() ? PointPlace::Inside : PointPlace::Outside;
    return result;
}

TangentsOfDirection TangentsParallelTo(const ExactTerms& conic, const RationalLine& direction) {
    TangentsOfDirection result;
    // y = m x + q, or the vertical x = q.
    const PencilLine pencil =
        direction.B == 0 ? PencilLine{Polynomial(), Variable(), true}
                         : PencilLine{Polynomial(-direction.A / direction.B), Variable(), false};
    if (ResolventAlong(conic, pencil)[2].Degree() < 0) {
        result.Asymptotic = true;
        return result;
    }
    result.Working = WorkPencil(conic, pencil, result.Tangents);
    return result;
}
