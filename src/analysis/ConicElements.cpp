#include "analysis/ConicElements.h"

#include "analysis/Ellipses.h"
#include "analysis/Hyperbolas.h"
#include "analysis/LineEquation.h"
#include "analysis/Parabolas.h"
#include "app/NumberFormat.h"

#include <cmath>
#include <numbers>

namespace {

// A unit vector.
struct Direction {
    double X = 0, Y = 0;
};

Direction Reversed(Direction u) {
    return {PlainZero(-u.X), PlainZero(-u.Y)};
}

// Pointing to the right, or up when vertical: the angle lies in (-90, 90].
Direction Rightwards(Direction u) {
    return u.X < 0 || (u.X == 0 && u.Y < 0) ? Reversed(u) : u;
}

Direction Normalised(double x, double y) {
    const double length = std::hypot(x, y);
    return {PlainZero(x / length), PlainZero(y / length)};
}

// Exact for the directions of the coordinate axes, so that they show no rounding residue.
double DegreesOf(Direction u) {
    if (u.Y == 0) {
        return u.X > 0 ? 0 : 180;
    }
    if (u.X == 0) {
        return u.Y > 0 ? 90 : -90;
    }
    return std::atan2(u.Y, u.X) * (180 / std::numbers::pi);
}

PlanePoint Along(PlanePoint from, Direction u, double distance) {
    return {PlainZero(from.X + distance * u.X), PlainZero(from.Y + distance * u.Y)};
}

// The line through `through` perpendicular to u.
LineCoeffs PerpendicularThrough(Direction u, PlanePoint through) {
    return {u.X, u.Y, PlainZero(-(u.X * through.X + u.Y * through.Y))};
}

// Of the two forms of the eigenvector, the one with the larger free component loses the
// least to cancellation.
Direction EigenvectorOf(const ConicMatrix& m, double lambda) {
    const double alongX = lambda - m.a11;
    const double alongY = lambda - m.a22;
    if (std::fabs(alongX) >= std::fabs(alongY)) {
        return Rightwards(Normalised(m.a12, alongX));
    }
    return Rightwards(Normalised(alongY, m.a12));
}

// An axis of a central conic with its direction and the eigenvalue of the quadratic part
// along it.
struct CentralAxis {
    LineCoeffs Line;
    Direction Along;
    double Eigenvalue = 0;
};

struct CentralAxes {
    CentralAxis First, Second;
};

CentralAxes CentralAxesOf(const ConicMatrix& m, double detA33, PlanePoint centre) {
    const LinePair lines = ConicAxes(m, detA33, centre);
    if (m.a12 == 0) {
        return {{lines.First, {0, 1}, m.a22}, {lines.Second, {1, 0}, m.a11}};
    }
    const QuadraticEigenvalues lambda = EigenvaluesOf(m, detA33);
    return {{lines.First, EigenvectorOf(m, lambda.Smaller), lambda.Smaller},
            {lines.Second, EigenvectorOf(m, lambda.Larger), lambda.Larger}};
}

void AddCircle(ConicElements& elements, const ConicMatrix& m, PlanePoint centre) {
    const double r = CircleRadiusOf(m, centre);
    elements.Radius = r;
    elements.SemiAxisA = r;
    elements.SemiAxisB = r;
    elements.FocalDistance = 0;
    elements.Eccentricity = 0;
    elements.Foci = {centre};
    elements.RotationDegrees = 0;
    elements.ReducedEquation = "X² + Y² = " + RealToText(r * r);
}

// With the origin at the centre the conic reads l1 X^2 + l2 Y^2 + k = 0, k = MatrixDet /
// DetA33; X runs along the major axis of an ellipse, the transverse one of a hyperbola.
void AddCentralConic(ConicElements& elements, const ConicMatrix& m, PlanePoint centre) {
    const bool hyperbola = elements.Kind == ConicKind::Hyperbola;
    const double k = elements.ConicInvariants.MatrixDet / elements.ConicInvariants.DetA33;
    const CentralAxes axes = CentralAxesOf(m, elements.ConicInvariants.DetA33, centre);
    const double firstSquare = -k / axes.First.Eigenvalue;
    const double secondSquare = -k / axes.Second.Eigenvalue;
    const bool firstLeads = hyperbola ? firstSquare > 0 : firstSquare >= secondSquare;
    const CentralAxis& major = firstLeads ? axes.First : axes.Second;
    const CentralAxis& minor = firstLeads ? axes.Second : axes.First;
    const double aSquare = firstLeads ? firstSquare : secondSquare;
    const double bSquare = std::fabs(firstLeads ? secondSquare : firstSquare);
    const double a = std::sqrt(aSquare);
    const double b = std::sqrt(bSquare);
    const double c = std::sqrt(hyperbola ? aSquare + bSquare : aSquare - bSquare);
    const Direction u = major.Along;

    elements.Axes = {major.Line, minor.Line};
    elements.SemiAxisA = a;
    elements.SemiAxisB = b;
    elements.FocalDistance = c;
    elements.Eccentricity = c / a;
    elements.Foci = {Along(centre, u, c), Along(centre, u, -c)};
    elements.Vertices = {Along(centre, u, a), Along(centre, u, -a)};
    if (!hyperbola) {
        elements.Vertices.push_back(Along(centre, minor.Along, b));
        elements.Vertices.push_back(Along(centre, minor.Along, -b));
    }
    const double directrixDistance = aSquare / c;
    elements.Directrices = {PerpendicularThrough(u, Along(centre, u, directrixDistance)),
                            PerpendicularThrough(u, Along(centre, u, -directrixDistance))};
    elements.RotationDegrees = DegreesOf(u);
    elements.ReducedEquation = "X²/" + RealToText(aSquare) + (hyperbola ? " - Y²/" : " + Y²/") +
                               RealToText(bSquare) + " = 1";
    if (hyperbola) {
        const LinePair asymptotes = AsymptoteLines(m, elements.ConicInvariants.DetA33, centre);
        elements.Asymptotes = {asymptotes.First, asymptotes.Second};
        elements.Equilateral = std::fabs(aSquare - bSquare) < EPS_ZERO;
    }
}

// Taken as the program takes the axis: where the entries make only one of a11, a22 vanish
// through the tolerance, the other is the one eigenvalue that is not 0.
struct ParabolaAxisFrame {
    Direction Along;
    double Eigenvalue = 0;
};

ParabolaAxisFrame AxisFrameOf(const ConicMatrix& m) {
    switch (AxisDirectionOf(m)) {
    case ParabolaAxisDirection::Vertical:
        return {{0, 1}, m.a11};
    case ParabolaAxisDirection::Horizontal:
        return {{1, 0}, m.a22};
    case ParabolaAxisDirection::Oblique:
        break;
    }
    return {Normalised(m.a22, -m.a12), m.a11 + m.a22};
}

// With the origin at the vertex and X along the axis the conic reads
// l Y^2 + 2 (a13 u.X + a23 u.Y) X = 0: the first-degree part along the axis alone is left.
void AddParabola(ConicElements& elements, const ConicMatrix& m) {
    const LineCoeffs axis = ParabolaAxis(m);
    const PlanePoint vertex = ParabolaVertex(m, axis);
    const ParabolaAxisFrame frame = AxisFrameOf(m);
    const double slope = (m.a13 * frame.Along.X + m.a23 * frame.Along.Y) / frame.Eigenvalue;
    // Into the parabola: where Y^2 = -2 slope X has its points.
    const Direction u = slope > 0 ? Reversed(frame.Along) : frame.Along;
    const double p = std::fabs(slope);

    elements.Vertex = vertex;
    elements.Axes = {axis};
    elements.Eccentricity = 1;
    elements.Parameter = p;
    elements.Foci = {Along(vertex, u, p / 2)};
    elements.Vertices = {vertex};
    elements.Directrices = {PerpendicularThrough(u, Along(vertex, u, -p / 2))};
    elements.RotationDegrees = DegreesOf(u);
    elements.ReducedEquation = "Y² = " + RealToText(2 * p) + "X";
}

} // namespace

ConicElements ComputeConicElements(const ConicMatrix& m) {
    ConicElements elements;
    elements.ConicInvariants = ComputeInvariants(m);
    elements.Kind = ClassifyConic(m, elements.ConicInvariants);
    if (elements.Kind == ConicKind::Unclassifiable) {
        return elements;
    }
    const double detA33 = elements.ConicInvariants.DetA33;
    if (detA33 != 0) {
        elements.Centre = ComputeCentre(m, detA33);
    }
    switch (elements.Kind) {
    case ConicKind::Circle:
        AddCircle(elements, m, *elements.Centre);
        break;
    case ConicKind::Ellipse:
    case ConicKind::Hyperbola:
        AddCentralConic(elements, m, *elements.Centre);
        break;
    case ConicKind::Parabola:
        AddParabola(elements, m);
        break;
    case ConicKind::IntersectingLines: {
        const LinePair lines = AsymptoteLines(m, detA33, *elements.Centre);
        elements.Lines = {lines.First, lines.Second};
        break;
    }
    case ConicKind::DoubleLine:
        elements.Lines = {SplitDegenerateParabola(m).First};
        break;
    case ConicKind::ParallelLines: {
        const DegenerateParabola split = SplitDegenerateParabola(m);
        elements.Lines = {split.First, split.Second};
        break;
    }
    case ConicKind::FirstDegreeLine:
        elements.Lines = {FirstDegreeLine(m)};
        break;
    case ConicKind::EmptySet:
    case ConicKind::Point:
    case ConicKind::NoSolution:
    case ConicKind::WholePlane:
    case ConicKind::Unclassifiable:
        break;
    }
    return elements;
}
