/*
 * Finds where a world line a x + b y + c = 0 crosses the window and draws the piece between.
 * SegmentInWindow does the geometry, DrawWindowLine sets colour and viewport around the stroke,
 * and the toggles wrap it in XOR mode. The toggles first check the conic's determinants, since the
 * line records mean something only for the kinds that have such lines.
 */
#include "plot/OverlayLines.h"

#include "plot/PlotFrame.h"
#include "state/Program.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

void DrawXor(Program& p, const LineCoeffs& line, int colour) {
    // XOR is on only around this one line; left on, later drawing would flip pixels instead of
    // setting them.
    p.Pc.Gfx.SetXorMode(true);
    DrawWindowLine(p, line, colour);
    p.Pc.Gfx.SetXorMode(false);
}

} // namespace

std::optional<WindowSegment> SegmentInWindow(const LineCoeffs& line, const PlotRegion& r,
                                             const PlotFrame& f) {
    const double a = line.a, b = line.b, c = line.c;
    // A value within half a pixel of the window rounds into it, except where its distance
    // from the edge comes out as exactly half a pixel; it then takes the edge's pixel.
    auto column = [&](double x) {
        return std::clamp<std::int32_t>(ColumnOf(r, f, x), 0, f.LastColumn);
    };
    auto row = [&](double y) { return std::clamp<std::int32_t>(RowOf(r, f, y), 0, f.LastRow); };
    // Settling the flat cases first means that the divisions below never have a divisor near zero.
    const bool flatA = std::fabs(a) < EPS_ZERO;
    const bool flatB = std::fabs(b) < EPS_ZERO;
    if (flatA && flatB) {
        return std::nullopt;
    }
    if (flatA) {
        // With no x term the line is horizontal at y = -c / b and spans the full width, or misses
        // the window altogether.
        const double y0 = -c / b;
        if (!WithinRows(r, f, y0)) {
            return std::nullopt;
        }
        const int y = row(y0);
        return WindowSegment{0, y, f.LastColumn, y};
    }
    if (flatB) {
        const double x0 = -c / a;
        if (!WithinColumns(r, f, x0)) {
            return std::nullopt;
        }
        const int x = column(x0);
        return WindowSegment{x, 0, x, f.LastRow};
    }

    struct Crossing {
        bool Inside;
        int X, Y; // valid when inside
    };
    // Solves the line for y on a vertical edge. For x - y = 0 and XMin = -5 this gives (-5 + 0) /
    // 1 = -5.
    auto onLeftOrRight = [&](double edgeX, int edgeColumn) {
        const double y = (a * edgeX + c) / -b;
        return WithinRows(r, f, y) ? Crossing{true, edgeColumn, row(y)} : Crossing{false, 0, 0};
    };
    auto onBottomOrTop = [&](double edgeY, int edgeRow) {
        const double x = (b * edgeY + c) / -a;
        return WithinColumns(r, f, x) ? Crossing{true, column(x), edgeRow} : Crossing{false, 0, 0};
    };
    const Crossing left = onLeftOrRight(r.XMin, 0);
    const Crossing right = onLeftOrRight(r.XMax, f.LastColumn);
    const Crossing bottom = onBottomOrTop(r.YMin, f.LastRow);
    const Crossing top = onBottomOrTop(r.YMax, 0);

    // The first pair with both crossings inside gives the segment. For y = x in a window from -5
    // to 5 all four are inside, and left with right yields the diagonal from (0, LastRow) to
    // (LastColumn, 0).
    const std::array<std::array<const Crossing*, 2>, 6> pairs{{{&left, &right},
                                                               {&left, &bottom},
                                                               {&left, &top},
                                                               {&bottom, &top},
                                                               {&bottom, &right},
                                                               {&top, &right}}};
    for (const auto& [from, to] : pairs) {
        if (from->Inside && to->Inside) {
            return WindowSegment{from->X, from->Y, to->X, to->Y};
        }
    }
    return std::nullopt;
}

void DrawWindowLine(Program& p, const LineCoeffs& line, int colour) {
    Graphics& g = p.Pc.Gfx;
    const PlotFrame& f = p.Frame;
    g.SetDrawColour(colour);
    // The segment's coordinates count from the corner of the drawing area, so this viewport must
    // be set before the line is drawn.
    SetViewToArea(p);
    if (const auto s = SegmentInWindow(line, p.Region, f)) {
        g.DrawLine(s->X1, s->Y1, s->X2, s->Y2);
    }
    // Done even when the line misses the window, so callers find the same state either way.
    g.SetDrawColour(p.Config.MainColour);
    g.SetView(0, 0, f.AreaLeft - 2, f.AreaBottom, true);
}

void ToggleConicAxes(Program& p) {
    const AnalysisResults& a = p.Analysis;
    const ConicMatrix& m = p.Matrix;
    // An ellipse has no real points when a11 and the determinant share a sign. For x^2 + 2y^2 + 1
    // = 0 both are positive; with -1 as the last term the determinant is -2 and the ellipse is
    // real.
    const bool emptyEllipse = a.DetA33 > 0 && m.a11 * a.MatrixDet > 0;
    // Every diameter of a circle is an axis, so there is no pair to single out.
    const bool circle = m.a11 == m.a22 && m.a12 == 0;
    if (emptyEllipse || a.MatrixDet == 0 || circle) {
        return;
    }
    DrawXor(p, a.AxisLine1, p.Frame.AxesToggleColour);
    // A zero DetA33 here means a parabola, which has just one axis.
    if (a.DetA33 != 0) {
        DrawXor(p, a.AxisLine2, p.Frame.AxesToggleColour);
    }
}

void ToggleAsymptotes(Program& p) {
    const AnalysisResults& a = p.Analysis;
    // Only a hyperbola that is not degenerate has asymptotes; for other conics the key leaves the
    // screen alone.
    if (!(a.DetA33 < 0 && a.MatrixDet != 0)) {
        return;
    }
    p.Pc.Gfx.SetXorMode(true);
    DrawWindowLine(p, a.AsymptoteLine1, p.Frame.AsymptotesToggleColour);
    DrawWindowLine(p, a.AsymptoteLine2, p.Frame.AsymptotesToggleColour);
    p.Pc.Gfx.SetXorMode(false);
}
