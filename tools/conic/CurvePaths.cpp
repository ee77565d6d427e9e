#include "conic/CurvePaths.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double LINE_WINDOW_HALF_WIDTH = 5;
// A runaway trace stops here; no figure needs a tenth of it.
constexpr int MOST_SAMPLES = 2'000'000;

PlanePoint Plus(PlanePoint p, PlanePoint q) {
    return {p.X + q.X, p.Y + q.Y};
}

PlanePoint Minus(PlanePoint p, PlanePoint q) {
    return {p.X - q.X, p.Y - q.Y};
}

PlanePoint Times(double k, PlanePoint p) {
    return {k * p.X, k * p.Y};
}

double Length(PlanePoint p) {
    return std::hypot(p.X, p.Y);
}

// Centre and half width fall back separately: a centre that is not finite becomes the origin, and
// a half width that is zero, negative, NaN or too large for the upper bounds becomes 5. A circle
// of radius 0 at (3, 4) thus gets the window -2 to 8 by -1 to 9.
FigureWindow SquareAround(PlanePoint centre, double half) {
    if (!std::isfinite(centre.X) || !std::isfinite(centre.Y)) {
        centre = {0, 0};
    }
    // Written as !(half > 0) because a NaN fails that comparison too, where half <= 0 would let it
    // through.
    if (!(half > 0) || !std::isfinite(half) || !std::isfinite(centre.X + half) ||
        !std::isfinite(centre.Y + half)) {
        half = LINE_WINDOW_HALF_WIDTH;
    }
    return {centre.X - half, centre.X + half, centre.Y - half, centre.Y + half};
}

// The point of the line nearest the origin.
PlanePoint FootOf(LineCoeffs line) {
    // This is the squared length of (a, b), so a and b must not both be 0. For 3x + 4y - 25 = 0 it
    // is 25 and the foot is (3, 4).
    const double norm = line.a * line.a + line.b * line.b;
    return {-line.a * line.c / norm, -line.b * line.c / norm};
}

// Distance from a fixed point is greatest at a corner of a rectangle, so no point of the window is
// farther from `from` than this. The callers use it to decide how far a line or curve has to be
// followed.
double FarthestCorner(PlanePoint from, FigureWindow w) {
    return std::max({Length(Minus({w.XMin, w.YMin}, from)), Length(Minus({w.XMin, w.YMax}, from)),
                     Length(Minus({w.XMax, w.YMin}, from)), Length(Minus({w.XMax, w.YMax}, from))});
}

// Zero inside the window or on its edge. A point 3 left of it and 4 above it is 5 away.
double DistanceOutside(PlanePoint p, FigureWindow w) {
    const double dx = std::max({w.XMin - p.X, 0.0, p.X - w.XMax});
    const double dy = std::max({w.YMin - p.Y, 0.0, p.Y - w.YMax});
    return std::hypot(dx, dy);
}

// Liang-Barsky: the parameters in [t0, t1] of from + t (to - from) inside the window.
bool ClipParameters(PlanePoint from, PlanePoint delta, FigureWindow w, double& t0, double& t1) {
    // The point at t is inside an edge when t * p[i] <= q[i]; the order is left, right, bottom,
    // top.
    const double p[4] = {-delta.X, delta.X, -delta.Y, delta.Y};
    const double q[4] = {from.X - w.XMin, w.XMax - from.X, from.Y - w.YMin, w.YMax - from.Y};
    for (int i = 0; i < 4; ++i) {
        // Movement parallel to this edge: t has no influence, so the start alone decides, and a
        // start exactly on the edge counts as inside. It also avoids a division by zero.
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double r = q[i] / p[i];
        // A negative p crosses the edge inwards and raises the lower limit; a positive one crosses
        // outwards and lowers the upper limit. From x = 0 with delta 10 and a window from 2 to 6,
        // t0 becomes 0.2 and t1 becomes 0.6.
        if (p[i] < 0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
    }
    return t0 <= t1;
}

// A parametrised arc: the point at t and the length of its derivative.
struct Arc {
    std::function<PlanePoint(double)> At;
    std::function<double(double)> Speed;
    // From and To bound the parameter, and LongestStep is a limit in the same parameter, not a
    // length in the plane.
    double From, To, LongestStep;
};

// Samples about `step` apart near the window and larger strides far from it, where the
// curve cannot come back within the distance it is away; the pieces inside are kept.
void TraceArc(const Arc& arc, FigureWindow window, double step, std::vector<WorldPath>& paths) {
    // True while the last kept piece ran to the end of its chord, so that the next chord continues
    // the same path.
    bool open = false;
    PlanePoint previous = arc.At(arc.From);
    double t = arc.From;
    for (int samples = 0; t < arc.To && samples < MOST_SAMPLES; ++samples) {
        // Half the distance leaves a margin, since the speed is read only at the start of the step
        // and may grow along it.
        const double stride = std::max(step, 0.5 * DistanceOutside(previous, window));
        const double speed = arc.Speed(t);
        // Dividing a length by the speed gives a step in t: on a circle of radius 2 a stride of
        // 0.1 is 0.05 in t. A speed of 0, as on a circle of radius 0, cannot be divided by and
        // takes the longest step.
        double dt = speed > 0 ? stride / speed : arc.LongestStep;
        dt = std::min(dt, arc.LongestStep);
        // A step below the resolution of t still moves on.
        const double next = std::max(std::min(t + dt, arc.To), std::nextafter(t, arc.To));
        // `next` does not pass arc.To, so a trace that is not stopped by MOST_SAMPLES ends exactly
        // on the arc's last point.
        const PlanePoint point = arc.At(next);
        double t0 = 0, t1 = 1;
        if (ClipParameters(previous, Minus(point, previous), window, t0, t1)) {
            const PlanePoint enter = Plus(previous, Times(t0, Minus(point, previous)));
            const PlanePoint leave = Plus(previous, Times(t1, Minus(point, previous)));
            // A new path starts after a gap or when this chord comes in through an edge. Otherwise
            // its start is already the last point of the open path, and only its end is added.
            if (!open || t0 > 0) {
                paths.push_back({enter});
            }
            paths.back().push_back(leave);
            // The exact comparison works because ClipParameters leaves t1 at its initial 1 unless
            // an edge cuts the chord short.
            open = t1 == 1;
        } else {
            open = false;
        }
        previous = point;
        t = next;
    }
}

} // namespace

FigureWindow DefaultWindow(const AnalysisResults& e) {
    switch (e.Kind) {
    case ConicKind::Ellipse:
    case ConicKind::Hyperbola:
    case ConicKind::Circle:
        return SquareAround(*e.Centre(), 2 * std::max(*e.SemiAxisA, *e.SemiAxisB));
    case ConicKind::Parabola:
        return SquareAround(*e.Vertex, 4 * *e.Parameter);
    case ConicKind::DoubleLine:
    case ConicKind::ParallelLines:
    case ConicKind::FirstDegreeLine: {
        const PlanePoint first = FootOf(e.Lines.front());
        const PlanePoint last = FootOf(e.Lines.back());
        const PlanePoint middle = Times(0.5, Plus(first, last));
        return SquareAround(middle,
                            std::max(LINE_WINDOW_HALF_WIDTH, 2 * Length(Minus(first, last))));
    }
    default:
        break;
    }
    return SquareAround(e.Centre().value_or(PlanePoint{0, 0}), LINE_WINDOW_HALF_WIDTH);
}

FigureWindow Union(FigureWindow a, FigureWindow b) {
    return {std::min(a.XMin, b.XMin), std::max(a.XMax, b.XMax), std::min(a.YMin, b.YMin),
            std::max(a.YMax, b.YMax)};
}

FigureWindow WithEqualUnits(FigureWindow w, double areaWidth, double areaHeight) {
    // The axis with fewer units per pixel is the one widened, so nothing already in the window is
    // lost. A 10 by 10 window on 200 by 100 pixels has 0.05 and 0.1 units per pixel, and its width
    // grows by 5 on both sides to 20. The area's sides must not be 0.
    const double perPixelX = (w.XMax - w.XMin) / areaWidth;
    const double perPixelY = (w.YMax - w.YMin) / areaHeight;
    if (perPixelX < perPixelY) {
        const double grow = (perPixelY * areaWidth - (w.XMax - w.XMin)) / 2;
        return {w.XMin - grow, w.XMax + grow, w.YMin, w.YMax};
    }
    const double grow = (perPixelX * areaHeight - (w.YMax - w.YMin)) / 2;
    return {w.XMin, w.XMax, w.YMin - grow, w.YMax + grow};
}

std::optional<WorldSegment> ClipLine(LineCoeffs line, FigureWindow w) {
    const double norm = std::hypot(line.a, line.b);
    // With a and b both 0 there is no line and no direction to follow; NaN and infinite
    // coefficients end here too, before FootOf divides.
    if (!(norm > 0) || !std::isfinite(norm) || !std::isfinite(line.c)) {
        return std::nullopt;
    }
    const PlanePoint foot = FootOf(line);
    const PlanePoint along{-line.b / norm, line.a / norm};
    // Far enough both ways to cross the whole window from the foot.
    const double reach = FarthestCorner(foot, w) * 2 + 1;
    const PlanePoint from = Plus(foot, Times(-reach, along));
    const PlanePoint delta = Times(2 * reach, along);
    double t0 = 0, t1 = 1;
    if (!ClipParameters(from, delta, w, t0, t1)) {
        return std::nullopt;
    }
    return WorldSegment{Plus(from, Times(t0, delta)), Plus(from, Times(t1, delta))};
}

namespace {

// Every value the parametrisations use is a finite real.
bool Traceable(const AnalysisResults& e) {
    auto finite = [](PlanePoint p) { return std::isfinite(p.X) && std::isfinite(p.Y); };
    const bool points = std::all_of(e.Vertices.begin(), e.Vertices.end(), finite) &&
                        std::all_of(e.Foci.begin(), e.Foci.end(), finite);
    return points && (!e.Centre() || finite(*e.Centre())) && (!e.Vertex || finite(*e.Vertex)) &&
           std::isfinite(e.SemiAxisA.value_or(0)) && std::isfinite(e.SemiAxisB.value_or(0)) &&
           e.Parameter.value_or(1) > 0 && std::isfinite(e.Parameter.value_or(1));
}

} // namespace

std::vector<WorldPath> TraceCurve(const AnalysisResults& e, FigureWindow window, double step) {
    std::vector<WorldPath> paths;
    if (!(step > 0) || !Traceable(e)) {
        return paths;
    }
    const double pi = std::numbers::pi;
    if (e.Kind == ConicKind::Circle || e.Kind == ConicKind::Ellipse) {
        const PlanePoint c = *e.Centre();
        const double r = *e.SemiAxisA;
        // Half axes as vectors: to the first vertex of each axis.
        const PlanePoint major =
            e.Kind == ConicKind::Circle ? PlanePoint{r, 0} : Minus(e.Vertices[0], c);
        const PlanePoint minor =
            e.Kind == ConicKind::Circle ? PlanePoint{0, r} : Minus(e.Vertices[2], c);
        const Arc arc{
            [=](double t) {
                return Plus(c, Plus(Times(std::cos(t), major), Times(std::sin(t), minor)));
            },
            [=](double t) {
                return Length(Plus(Times(-std::sin(t), major), Times(std::cos(t), minor)));
            },
            0, 2 * pi, 2 * pi / 64};
        TraceArc(arc, window, step, paths);
    } else if (e.Kind == ConicKind::Hyperbola) {
        const PlanePoint c = *e.Centre();
        const double a = *e.SemiAxisA;
        const PlanePoint major = Minus(e.Vertices[0], c);
        const PlanePoint minor = Times(*e.SemiAxisB / a, PlanePoint{-major.Y, major.X});
        // Beyond a cosh t > the farthest corner a point lies outside the window.
        const double reach = FarthestCorner(c, window) / a;
        if (reach >= 1) {
            const double last = std::acosh(reach) * 1.01 + 1e-3;
            for (double branch : {1.0, -1.0}) {
                const Arc arc{[=](double t) {
                                  return Plus(c, Plus(Times(branch * std::cosh(t), major),
                                                      Times(std::sinh(t), minor)));
                              },
                              [=](double t) {
                                  return Length(Plus(Times(branch * std::sinh(t), major),
                                                     Times(std::cosh(t), minor)));
                              },
                              -last, last, 0.02};
                TraceArc(arc, window, step, paths);
            }
        }
    } else if (e.Kind == ConicKind::Parabola) {
        const PlanePoint v = *e.Vertex;
        const double p = *e.Parameter;
        const PlanePoint u = Times(2 / p, Minus(e.Foci[0], v));
        const PlanePoint across{-u.Y, u.X};
        // A point at s across the axis is at least |s| from the vertex.
        const double reach = FarthestCorner(v, window) * 1.01 + step;
        if (std::isfinite(reach)) {
            const Arc arc{[=](double s) {
                              return Plus(v, Plus(Times(s * s / (2 * p), u), Times(s, across)));
                          },
                          [=](double s) { return Length(Plus(Times(s / p, u), across)); }, -reach,
                          reach, reach / 64};
            TraceArc(arc, window, step, paths);
        }
    }
    return paths;
}
