#include "plot/CurveTracing.h"

#include "plot/OverlayLines.h"
#include "plot/PlotFrame.h"
#include "state/Program.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr std::uint8_t ESC = 27;

// One look at the keyboard between two columns; any other key is thrown away.
bool EscapePressed(Program& p) {
    // KeyWaiting is tested first, so ReadChar runs only when there is a key to take and the sweep
    // does not wait for one.
    return p.Pc.Kbd.KeyWaiting() && p.Pc.Kbd.ReadChar() == ESC;
}

// Pixels one row apart touch already; farther ones are joined to the previous column.
void JoinToPrevious(Graphics& g, int column, std::int32_t row, std::int32_t previousRow) {
    // Widened to 64 bits because RowOf can return either end of the 32-bit range, and the
    // difference of two such rows would overflow. Rows 10 and 11 need no line, rows 10 and 12 do.
    if (std::abs(static_cast<std::int64_t>(previousRow) - row) > 1) {
        g.DrawLine(column, row, column - 1, previousRow);
    }
}

struct LinearTerms {
    double D, N; // D y + N = 0
};

// With a22 = 0 the conic's equation has no y^2, and collecting the terms in y gives D and N. For
// xy = 1, a12 is 0.5 and a33 is -1, so D = x, N = -1 and y = -N / D = 1 / x.
LinearTerms LinearAt(const ConicMatrix& m, double x) {
    return {2 * m.a12 * x + 2 * m.a23, 2 * m.a13 * x + m.a11 * x * x + m.a33};
}

// The stroke of the branch running off along the vertical asymptote, in column col at x.
void DrawTail(Program& p, int col, double x) {
    const LinearTerms t = LinearAt(p.Matrix, x);
    // Written as a negated comparison so that a NaN is turned away together with a D too small to
    // divide by.
    if (!(std::fabs(t.D) > EPS_ZERO)) {
        return;
    }
    const double y = -t.N / t.D;
    if (!(p.Region.YMin < y && y < p.Region.YMax)) {
        return;
    }
    const LineCoeffs& a = p.Analysis.AsymptoteLine1;
    // The side of AsymptoteLine1 on which the point lies tells which way the branch runs: below it
    // to the bottom row, otherwise to row 0. The division needs a line that is not vertical.
    const double yAsymptote = -(a.a * x + a.c) / a.b;
    const int r = RowOf(p, y);
    p.Pc.Gfx.DrawLine(col, r, col, y < yAsymptote ? p.Frame.LastRow : 0);
}

// The row of the line's point in each column from firstColumn to lastColumn, none where the
// line has no y there. Worked out ahead of the drawing, the divisions of many columns overlap
// instead of each waiting for the column before to be drawn.
std::vector<std::optional<std::int32_t>> LinearRows(const Program& p, double x0, int firstColumn,
                                                    int lastColumn) {
    const PlotRegion& r = p.Region;
    // Values are held to one window height beyond each edge, so a steep stroke still leaves the
    // window while its rows stay small. For a window from -5 to 5 the limits are -15 and 15.
    const double low = 2 * r.YMin - r.YMax;
    const double high = 2 * r.YMax - r.YMin;
    std::vector<std::optional<std::int32_t>> rows;
    rows.reserve(static_cast<std::size_t>(std::max(0, lastColumn - firstColumn + 1)));
    for (int col = firstColumn; col <= lastColumn; ++col) {
        const double x = (col - firstColumn) * p.Frame.UnitsPerPixelX + x0;
        const LinearTerms t = LinearAt(p.Matrix, x);
        if (!(std::fabs(t.D) > EPS_ZERO)) {
            // The empty entry keeps the index equal to col - firstColumn, on which TraceColumns
            // relies.
            rows.emplace_back();
            continue;
        }
        double y = -t.N / t.D;
        if (y < low) {
            y = low;
        }
        if (y > high) {
            y = high;
        }
        rows.emplace_back(RowOf(p, y));
    }
    return rows;
}

} // namespace

// Since the middle coefficient is 2p, d = p^2 - q is a quarter of the usual discriminant and the
// roots are -p plus or minus its square root. For p = -2 and q = 3, d is 1 and the roots are 1 and
// 3.
Roots SolveMonicQuadratic(double p, double q) {
    const double d = p * p - q;
    if (d < -EPS_ZERO) {
        return {};
    }
    // Rounding can push a tangent column slightly to either side of zero; within EPS_ZERO it
    // counts as a double root, so the curve keeps its point there.
    if (std::fabs(d) <= EPS_ZERO) {
        return {1, -p, -p};
    }
    const double s = std::sqrt(std::fabs(d));
    return {2, -p - s, -p + s};
}

void TraceQuadratic(Program& p) {
    const ConicMatrix& m = p.Matrix;
    const PlotFrame& f = p.Frame;
    Graphics& g = p.Pc.Gfx;
    // Only PlotPixel is handed this colour. The joining lines use the current draw colour, which
    // SetUpPlotFrame leaves at MainColour.
    const int colour = p.Config.MainColour;
    bool had = false;
    std::int32_t prev1 = 0, prev2 = 0;
    for (int i = 0; i <= f.LastColumn; ++i) {
        if (EscapePressed(p)) {
            return;
        }
        const double x = i * f.UnitsPerPixelX + p.Region.XMin;
        // Dividing by a22, which must not be zero, gives the form SolveMonicQuadratic takes. For
        // x^2 + 4y^2 - 4 = 0 at x = 0, pTerm is 0 and qTerm is -1, so the roots are -1 and 1.
        const double pTerm = (m.a12 * x + m.a23) / m.a22;
        const double qTerm = (m.a11 * x * x + 2 * m.a13 * x + m.a33) / m.a22;
        const Roots roots = SolveMonicQuadratic(pTerm, qTerm);
        if (roots.Count == 0) {
            // The curve ended in the previous column, so its two rows are joined there to close
            // the end.
            if (had) {
                g.DrawLine(i - 1, prev1, i - 1, prev2);
            }
            // Without this the next branch of a hyperbola would be joined across the gap to the
            // branch before it.
            had = false;
            continue;
        }
        const std::int32_t r1 = RowOf(p, roots.R1);
        g.PlotPixel(i, r1, colour);
        if (had) {
            JoinToPrevious(g, i, r1, prev1);
        }
        prev1 = r1;
        const std::int32_t r2 = RowOf(p, roots.R2);
        g.PlotPixel(i, r2, colour);
        if (had) {
            JoinToPrevious(g, i, r2, prev2);
        }
        prev2 = r2;
        // The curve starts here after a column without roots, so its two rows are joined to close
        // the end. Column 0 is left out because the curve may simply enter the window there.
        if (!had && i > 0) {
            g.DrawLine(i, r1, i, r2);
        }
        had = true;
    }
}

void TraceColumns(Program& p, double x0, int firstColumn, int lastColumn) {
    Graphics& g = p.Pc.Gfx;
    const int colour = p.Config.MainColour;
    const std::vector<std::optional<std::int32_t>> rows =
        LinearRows(p, x0, firstColumn, lastColumn);
    bool had = false;
    std::int32_t lastRow = 0;
    for (int col = firstColumn; col <= lastColumn; ++col) {
        if (EscapePressed(p)) {
            p.TraceStopped = true;
            return;
        }
        const std::optional<std::int32_t> row = rows[static_cast<std::size_t>(col - firstColumn)];
        // A column without y leaves had and lastRow alone, so the next plotted column may still be
        // joined to the last row drawn, placed one column to its left.
        if (!row) {
            continue;
        }
        g.PlotPixel(col, *row, colour);
        if (had) {
            JoinToPrevious(g, col, *row, lastRow);
        }
        lastRow = *row;
        had = true;
    }
}

// Splits the sweep at the vertical asymptote, because a single one would join the two branches
// across it. With no such asymptote in the window, one sweep covers all columns.
void TraceLinear(Program& p) {
    const PlotRegion& r = p.Region;
    const PlotFrame& f = p.Frame;
    const AnalysisResults& a = p.Analysis;
    if (a.CentreX > r.XMax || a.CentreX < r.XMin || a.DetA33 == 0) {
        TraceColumns(p, r.XMin, 0, f.LastColumn);
        p.TraceStopped = false;
        return;
    }
    // The last column left of, or on, the vertical asymptote.
    const int k = static_cast<int>(std::trunc((a.CentreX - r.XMin) / f.UnitsPerPixelX));
    // With XMin -5, 0.1 units per pixel and CentreX 0.52, k is 55: this sweep ends at x = 0.5 and
    // the second begins at 0.6.
    TraceColumns(p, r.XMin, 0, k);
    if (p.TraceStopped) {
        // The flag is cleared on each way out, so an Esc that stopped this conic does not linger
        // in Program.
        p.TraceStopped = false;
        return;
    }
    double x = k * f.UnitsPerPixelX + r.XMin;
    DrawTail(p, k, x);
    x += f.UnitsPerPixelX;
    DrawTail(p, k + 1, x);
    TraceColumns(p, x, k + 1, f.LastColumn);
    p.TraceStopped = false;
}

void TraceDegenerate(Program& p) {
    const AnalysisResults& a = p.Analysis;
    const int colour = p.Config.MainColour;
    switch (a.Kind) {
    case ConicKind::Point: {
        const PlotRegion& r = p.Region;
        const PlotFrame& f = p.Frame;
        if (WithinColumns(r, f, a.CentreX) && WithinRows(r, f, a.CentreY)) {
            const int px = ColumnOf(p, a.CentreX);
            const int py = RowOf(p, a.CentreY);
            p.Pc.Gfx.PlotPixel(px, py, colour);
            p.Pc.Gfx.DrawCircle(px, py, 1);
        }
        break;
    }
    case ConicKind::IntersectingLines:
        DrawWindowLine(p, a.AsymptoteLine1, colour);
        DrawWindowLine(p, a.AsymptoteLine2, colour);
        break;
    case ConicKind::DoubleLine:
    case ConicKind::ParallelLines:
    case ConicKind::FirstDegreeLine:
        DrawWindowLine(p, a.AxisLine1, colour);
        DrawWindowLine(p, a.AxisLine2, colour);
        break;
    default:
        break;
    }
}

void TraceConic(Program& p) {
    // The determinant comes first because a degenerate conic may have any a22. The zero test on
    // a22 then keeps TraceQuadratic from dividing by zero.
    if (p.Analysis.MatrixDet == 0) {
        TraceDegenerate(p);
    } else if (p.Matrix.a22 == 0) {
        TraceLinear(p);
    } else {
        TraceQuadratic(p);
    }
}
