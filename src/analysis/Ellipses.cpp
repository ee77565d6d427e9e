/*
 * Computes and prints the centre, axes and radius of conics that have a centre. The Report
 * functions expect DetA33 and the centre to be in p.Analysis already, set the HasAxes and
 * HasAsymptotes flags, and write at fixed rows. Axis lines and the radius are stored back in
 * p.Analysis, while ConicAxes, EigenvaluesOf and CircleRadiusOf work on their arguments alone.
 */
#include "analysis/Ellipses.h"

#include "analysis/LineEquation.h"
#include "app/NumberEntry.h"
#include "app/Program.h"
#include "app/TextScreen.h"

#include <algorithm>
#include <cmath>

namespace {

// Not negative in exact arithmetic; rounding may take it just below 0.
double RootOfNonNegative(double radicand) {
    return std::sqrt(std::max(radicand, 0.0));
}

PlanePoint CentreOf(const AnalysisResults& results) {
    return {results.CentreX, results.CentreY};
}

} // namespace

void WriteCentreCoordinates(Program& p, int firstRow) {
    WriteAt(p, 5, firstRow, "x = ");
    WriteReal(p, p.Analysis.CentreX);
    WriteAt(p, 5, firstRow + 1, "y = ");
    WriteReal(p, p.Analysis.CentreY);
}

QuadraticEigenvalues EigenvaluesOf(const ConicMatrix& m, double detA33) {
    const double s = m.a11 + m.a22;
    const double fourDet = 4 * detA33;
    // With detA33 = a11 a22 - a12^2 the radicand equals (a11 - a22)^2 + 4 a12^2. For a11 = a22 =
    // 2, a12 = 1 and detA33 = 3 it is 16 - 12 = 4, so the eigenvalues are 1 and 3.
    const double r = RootOfNonNegative(s * s - fourDet);
    return {(s - r) / 2, (s + r) / 2};
}

LinePair ConicAxes(const ConicMatrix& m, double detA33, PlanePoint centre) {
    // Has to come before the general case, which divides by a12.
    if (m.a12 == 0) {
        return {{1, 0, PlainZero(-centre.X)}, {0, 1, PlainZero(-centre.Y)}};
    }
    // The line through the centre along the eigenvector (a12, lambda - a11).
    auto axisOf = [&](double lambda) {
        const double slope = (lambda - m.a11) / m.a12;
        // Chosen so that the line passes through the centre: slope 1 and centre (1, 0) give
        // intercept -1, that is y = x - 1.
        const double intercept = ((m.a11 - lambda) / m.a12) * centre.X + centre.Y;
        return LineCoeffs{PlainZero(slope), -1, PlainZero(intercept)};
    };
    const QuadraticEigenvalues lambda = EigenvaluesOf(m, detA33);
    return {axisOf(lambda.Smaller), axisOf(lambda.Larger)};
}

double CircleRadiusOf(const ConicMatrix& m, PlanePoint centre) {
    // Needs a11 non-zero. For x^2 + y^2 - 2x - 3 = 0 the centre is (1, 0) and the ratio -3, so the
    // radius is the root of 1 + 3, which is 2.
    const double ratio = m.a33 / m.a11;
    return RootOfNonNegative((centre.X * centre.X + centre.Y * centre.Y) - ratio);
}

void WriteConicAxes(Program& p) {
    AnalysisResults& results = p.Analysis;
    WriteAt(p, 1, 9, "Equazioni degli assi:");
    const LinePair axes = ConicAxes(p.Matrix, results.DetA33, CentreOf(results));
    results.AxisLine1 = axes.First;
    results.AxisLine2 = axes.Second;
    p.Pc.Con.MoveCursor(5, 10);
    WriteLineEquation(p, results.AxisLine1);
    p.Pc.Con.MoveCursor(5, 11);
    WriteLineEquation(p, results.AxisLine2);
}

void ReportPoint(Program& p) {
    p.Analysis.HasAxes = false;
    p.Analysis.HasAsymptotes = false;
    WriteAt(p, 32, 1, "ELLISSE DEGENERE");
    WriteAt(p, 1, 4, "Questa equazione rappresenta il solo punto di coordinate:");
    WriteCentreCoordinates(p, 6);
}

void ReportCircle(Program& p) {
    AnalysisResults& results = p.Analysis;
    results.HasAxes = false;
    results.HasAsymptotes = false;
    WriteAt(p, 33, 1, "CIRCONFERENZA");
    results.CircleRadius = CircleRadiusOf(p.Matrix, CentreOf(results));
    WriteAt(p, 1, 4, "Coordinate del centro:");
    WriteCentreCoordinates(p, 5);
    WriteAt(p, 1, 8, "Raggio = ");
    WriteReal(p, results.CircleRadius);
}

void ReportEllipse(Program& p) {
    p.Analysis.HasAxes = true;
    p.Analysis.HasAsymptotes = false;
    WriteAt(p, 36, 1, "ELLISSE");
    WriteAt(p, 1, 4, "Coordinate del centro:");
    WriteCentreCoordinates(p, 5);
    WriteConicAxes(p);
}
