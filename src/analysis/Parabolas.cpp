/*
 * Computes and prints parabolas, degenerate parabolas and first-degree equations. AxisDirectionOf
 * picks the formula for the axis, the vertex and the split, so the three agree on the case. The
 * computing functions depend on their arguments alone; the report and Write functions put the
 * lines in p.Analysis and the text on the screen. WriteParabolaVertex reads AxisLine1, so
 * WriteParabolaAxis has to run before it.
 */
#include "analysis/Parabolas.h"

#include "analysis/EmptySet.h"
#include "analysis/LineEquation.h"
#include "platform/Cp437.h"
#include "state/Program.h"
#include "textui/NumberEntry.h"
#include "textui/TextScreen.h"

#include <cmath>

// A quotient by 0 below only happens where DetA33 is 0 through EPS_ZERO alone; it comes
// out not finite and is shown as undetermined.

ParabolaAxisDirection AxisDirectionOf(const ConicMatrix& m) {
    // Tested first, so a matrix with both a11 and a22 equal to 0 also counts as Vertical.
    if (m.a22 == 0) {
        return ParabolaAxisDirection::Vertical;
    }
    if (m.a11 == 0) {
        return ParabolaAxisDirection::Horizontal;
    }
    if (m.a12 == 0) {
        return std::fabs(m.a22) <= std::fabs(m.a11) ? ParabolaAxisDirection::Vertical
                                                    : ParabolaAxisDirection::Horizontal;
    }
    return ParabolaAxisDirection::Oblique;
}

LineCoeffs ParabolaAxis(const ConicMatrix& m) {
    switch (AxisDirectionOf(m)) {
    case ParabolaAxisDirection::Vertical:
        return {m.a11, 0, m.a13};
    case ParabolaAxisDirection::Horizontal:
        return {0, m.a22, m.a23};
    case ParabolaAxisDirection::Oblique:
        break;
    }
    // The diameter conjugate to the perpendicular direction (1, n) has the axis's slope.
    const double slope = -m.a12 / m.a22;
    // Slope of the direction perpendicular to the axis. It divides by the slope, which is non-zero
    // because the oblique case has a12 != 0.
    const double n = -1 / slope;
    const double intercept = -(m.a23 * n + m.a13) / (m.a22 * n + m.a12);
    return {-slope, 1, PlainZero(-intercept)};
}

PlanePoint ParabolaVertex(const ConicMatrix& m, LineCoeffs axis) {
    switch (AxisDirectionOf(m)) {
    case ParabolaAxisDirection::Vertical:
        // For x^2 - 2x - y = 0, a11 = 1, a13 = -1, a23 = -0.5 and a33 = 0: x = 1 and y = 1 / -1 =
        // -1.
        return {-m.a13 / m.a11, (m.a13 * m.a13 - m.a11 * m.a33) / ((2 * m.a11) * m.a23)};
    case ParabolaAxisDirection::Horizontal:
        return {(m.a23 * m.a23 - m.a22 * m.a33) / ((2 * m.a22) * m.a13), -m.a23 / m.a22};
    case ParabolaAxisDirection::Oblique:
        break;
    }
    // On the axis y = slope x + k the quadratic terms cancel: one linear equation in x.
    const double slope = -axis.a / axis.b;
    const double k = -axis.c / axis.b;
    const double t = m.a22 * k;
    // For (x + y)^2 + 2x - 2y + 4 = 0 the axis is y = -x, so k and t are 0 and x = 4 / -4 = -1,
    // which puts the vertex at (-1, 1).
    const double x =
        ((t * t + (2 * t) * m.a23) + m.a22 * m.a33) / ((m.a12 * m.a23 - m.a13 * m.a22) * 2);
    return {x, slope * x + k};
}

DegenerateParabola SplitDegenerateParabola(const ConicMatrix& m) {
    DegenerateParabola split;
    double c0 = 0;
    // The equation multiplied by a11 reads (a11 x + a13)^2 = -Radicand. For x^2 - 2x - 3 = 0 the
    // Radicand is -3 - 1 = -4.
    if (AxisDirectionOf(m) == ParabolaAxisDirection::Vertical) {
        split.First = {m.a11, 0, 0};
        c0 = m.a13;
        split.Radicand = m.a11 * m.a33 - m.a13 * m.a13;
    } else {
        // The same square built on a22 serves both remaining directions; with a12 = 0 the line is
        // horizontal.
        split.First = {m.a12, m.a22, 0};
        c0 = m.a23;
        split.Radicand = m.a22 * m.a33 - m.a23 * m.a23;
    }
    split.Second = split.First;
    // A Radicand of 0 or more gives t = 0 and two equal lines, so callers must look at Radicand
    // before using them. With -4, t is 2 and the lines of the example become x - 3 = 0 and x + 1 =
    // 0.
    const double t = split.Radicand < 0 ? std::sqrt(-split.Radicand) : 0;
    split.First.c = c0 - t;
    split.Second.c = c0 + t;
    return split;
}

LineCoeffs FirstDegreeLine(const ConicMatrix& m) {
    return {PlainZero(2 * m.a13), PlainZero(2 * m.a23), m.a33};
}

void ReportParabola(Program& p) {
    p.Analysis.HasAxes = true;
    p.Analysis.HasAsymptotes = false;
    WriteAt(p, 36, 1, "PARABOLA");
    WriteAt(p, 1, 4, "Asse di equazione:");
    WriteParabolaAxis(p);
    WriteAt(p, 1, 8, "Coordinate del vertice:");
    WriteParabolaVertex(p);
}

void WriteParabolaAxis(Program& p) {
    p.Pc.Con.MoveCursor(1, 5);
    p.Analysis.AxisLine1 = ParabolaAxis(p.Matrix);
    // A parabola has one axis; storing it twice keeps both entries in step with the current conic.
    p.Analysis.AxisLine2 = p.Analysis.AxisLine1;
    WriteLineEquation(p, p.Analysis.AxisLine1);
}

void WriteParabolaVertex(Program& p) {
    const PlanePoint vertex = ParabolaVertex(p.Matrix, p.Analysis.AxisLine1);
    WriteAt(p, 4, 9, "x = ");
    WriteReal(p, vertex.X);
    WriteAt(p, 4, 10, "y = ");
    WriteReal(p, vertex.Y);
}

void ReportDegenerateParabola(Program& p) {
    AnalysisResults& results = p.Analysis;
    results.HasAxes = false;
    results.HasAsymptotes = false;
    const DegenerateParabola split = SplitDegenerateParabola(p.Matrix);
    // Decided before anything is written or stored: the empty set has its own text, and AxisLine1
    // and AxisLine2 keep their earlier values.
    if (split.Radicand > 0) {
        ReportEmptySet(p);
        return;
    }
    WriteAt(p, 31, 1, "PARABOLA DEGENERE");
    // These are the lines of the conic itself, not axes, which is why HasAxes stays false.
    results.AxisLine1 = split.First;
    results.AxisLine2 = split.Second;
    // An exact comparison: a tiny negative Radicand is reported as two very close lines.
    if (split.Radicand == 0) {
        WriteAt(p, 1, 5, "Questa conica consiste nella retta");
        p.Pc.Con.MoveCursor(30, 6);
        WriteLineEquation(p, results.AxisLine1);
        const bool vertical = AxisDirectionOf(p.Matrix) == ParabolaAxisDirection::Vertical;
        WriteAt(p, 1, 7, vertical ? "(\"contata due volte\")" : "\"contata due volte\"");
        return;
    }
    WriteAt(p, 1, 5, "Questa conica si \"spezza\" nelle due rette parallele");
    p.Pc.Con.MoveCursor(30, 6);
    WriteLineEquation(p, results.AxisLine1);
    p.Pc.Con.MoveCursor(30, 7);
    WriteLineEquation(p, results.AxisLine2);
}

void ReportFirstDegree(Program& p) {
    AnalysisResults& results = p.Analysis;
    results.HasAxes = false;
    results.HasAsymptotes = false;
    const LineCoeffs line = FirstDegreeLine(p.Matrix);
    // Only this branch stores a line; the two constant equations below leave AxisLine1 and
    // AxisLine2 as they were. For 2x + 4 = 0 the line is {2, 0, 4}.
    if (line.a != 0 || line.b != 0) {
        results.AxisLine1 = line;
        results.AxisLine2 = line;
        WriteAt(p, 1, 5, Cp437("Questa equazione è di primo grado: rappresenta la retta"));
        p.Pc.Con.MoveCursor(30, 6);
        WriteLineEquation(p, line);
    } else if (line.c != 0) {
        WriteAt(p, 1, 5, Cp437("Questa equazione non contiene né x né y e non ha soluzioni:"));
        WriteAt(p, 1, 6, "rappresenta L'INSIEME VUOTO.");
    } else {
        WriteAt(p, 1, 5, Cp437("Questa equazione è soddisfatta da tutti i punti del piano."));
    }
}
