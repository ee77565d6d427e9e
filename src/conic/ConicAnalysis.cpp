#include "conic/ConicAnalysis.h"

#include "conic/CentralGeometry.h"
#include "conic/Invariants.h"
#include "conic/LineText.h"
#include "conic/ParabolaGeometry.h"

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

void AddCircle(AnalysisResults& result, const ConicMatrix& m, PlanePoint centre) {
    const double r = CircleRadiusOf(m, centre);
    result.CircleRadius = r;
    result.SemiAxisA = r;
    result.SemiAxisB = r;
    result.FocalDistance = 0;
    result.Eccentricity = 0;
    result.Foci = {centre};
    result.RotationDegrees = 0;
    result.Reduced = ReducedForm{ReducedForm::Shape::Circle, r * r, 0};
}

// With the origin at the centre the conic reads l1 X^2 + l2 Y^2 + k = 0, k = MatrixDet /
// DetA33; X runs along the major axis of an ellipse, the transverse one of a hyperbola.
void AddCentralConic(AnalysisResults& result, const ConicMatrix& m, PlanePoint centre) {
    const bool hyperbola = result.Kind == ConicKind::Hyperbola;
    const double k = result.MatrixDet / result.DetA33;
    const CentralAxes axes = CentralAxesOf(m, result.DetA33, centre);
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

    result.Axes = {major.Line, minor.Line};
    result.SemiAxisA = a;
    result.SemiAxisB = b;
    result.FocalDistance = c;
    result.Eccentricity = c / a;
    result.Foci = {Along(centre, u, c), Along(centre, u, -c)};
    result.Vertices = {Along(centre, u, a), Along(centre, u, -a)};
    if (!hyperbola) {
        result.Vertices.push_back(Along(centre, minor.Along, b));
        result.Vertices.push_back(Along(centre, minor.Along, -b));
    }
    const double directrixDistance = aSquare / c;
    result.Directrices = {PerpendicularThrough(u, Along(centre, u, directrixDistance)),
                          PerpendicularThrough(u, Along(centre, u, -directrixDistance))};
    result.RotationDegrees = DegreesOf(u);
    result.Reduced = ReducedForm{
        hyperbola ? ReducedForm::Shape::Hyperbola : ReducedForm::Shape::Ellipse, aSquare, bSquare};
    if (hyperbola) {
        const LinePair asymptotes = AsymptoteLines(m, result.DetA33, centre);
        result.Asymptotes = {asymptotes.First, asymptotes.Second};
        result.Equilateral = std::fabs(aSquare - bSquare) < EPS_ZERO;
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
void AddParabola(AnalysisResults& result, const ConicMatrix& m) {
    const LineCoeffs axis = ParabolaAxis(m);
    const PlanePoint vertex = ParabolaVertex(m, axis);
    const ParabolaAxisFrame frame = AxisFrameOf(m);
    const double slope = (m.a13 * frame.Along.X + m.a23 * frame.Along.Y) / frame.Eigenvalue;
    // Into the parabola: where Y^2 = -2 slope X has its points.
    const Direction u = slope > 0 ? Reversed(frame.Along) : frame.Along;
    const double p = std::fabs(slope);

    result.Vertex = vertex;
    result.Axes = {axis};
    result.Eccentricity = 1;
    result.Parameter = p;
    result.Foci = {Along(vertex, u, p / 2)};
    result.Vertices = {vertex};
    result.Directrices = {PerpendicularThrough(u, Along(vertex, u, -p / 2))};
    result.RotationDegrees = DegreesOf(u);
    result.Reduced = ReducedForm{ReducedForm::Shape::Parabola, 2 * p, 0};
}

// What the kind's report names and the drawing's overlays draw.
void AddReportedLines(AnalysisResults& result, const ConicMatrix& m) {
    const PlanePoint centre{result.CentreX, result.CentreY};
    if (result.DetA33 < 0) {
        const LinePair lines = AsymptoteLines(m, result.DetA33, centre);
        result.AsymptoteLine1 = lines.First;
        result.AsymptoteLine2 = lines.Second;
    }
    switch (result.Kind) {
    case ConicKind::Parabola:
        result.HasAxes = true;
        result.AxisLine1 = ParabolaAxis(m);
        result.AxisLine2 = result.AxisLine1;
        break;
    case ConicKind::DoubleLine:
    case ConicKind::ParallelLines: {
        const DegenerateParabola split = SplitDegenerateParabola(m);
        result.AxisLine1 = split.First;
        result.AxisLine2 = split.Second;
        break;
    }
    case ConicKind::FirstDegreeLine:
        result.AxisLine1 = FirstDegreeLine(m);
        result.AxisLine2 = result.AxisLine1;
        break;
    case ConicKind::Hyperbola:
        result.HasAsymptotes = true;
        [[fallthrough]];
    case ConicKind::Ellipse: {
        result.HasAxes = true;
        const LinePair axes = ConicAxes(m, result.DetA33, centre);
        result.AxisLine1 = axes.First;
        result.AxisLine2 = axes.Second;
        break;
    }
    default:
        break;
    }
}

void AddNotableElements(AnalysisResults& result, const ConicMatrix& m) {
    const PlanePoint centre{result.CentreX, result.CentreY};
    switch (result.Kind) {
    case ConicKind::Circle:
        AddCircle(result, m, centre);
        break;
    case ConicKind::Ellipse:
    case ConicKind::Hyperbola:
        AddCentralConic(result, m, centre);
        break;
    case ConicKind::Parabola:
        AddParabola(result, m);
        break;
    case ConicKind::IntersectingLines:
        result.Lines = {result.AsymptoteLine1, result.AsymptoteLine2};
        break;
    case ConicKind::DoubleLine:
    case ConicKind::FirstDegreeLine:
        result.Lines = {result.AxisLine1};
        break;
    case ConicKind::ParallelLines:
        result.Lines = {result.AxisLine1, result.AxisLine2};
        break;
    case ConicKind::EmptySet:
    case ConicKind::Point:
    case ConicKind::NoSolution:
    case ConicKind::WholePlane:
    case ConicKind::Unclassifiable:
        break;
    }
}

} // namespace

AnalysisResults AnalyseMatrix(const ConicMatrix& m) {
    AnalysisResults result;
    const Invariants invariants = ComputeInvariants(m);
    result.MatrixDet = invariants.MatrixDet;
    result.DetA33 = invariants.DetA33;
    result.Kind = ClassifyConic(m, invariants);
    if (result.Kind == ConicKind::Unclassifiable) {
        return result;
    }
    if (result.DetA33 != 0) {
        const PlanePoint centre = ComputeCentre(m, result.DetA33);
        result.HasCentre = true;
        result.CentreX = centre.X;
        result.CentreY = centre.Y;
    }
    AddReportedLines(result, m);
    AddNotableElements(result, m);
    return result;
}
