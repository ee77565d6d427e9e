/*
 * Finds the two lines through the centre in the asymptotic directions and prints them, as the
 * asymptotes of a hyperbola or as the two lines a degenerate one splits into. Neither report
 * computes them: ComputeAsymptotes must have run first, and it in turn needs DetA33 and the centre
 * in p.Analysis.
 */
#include "analysis/Hyperbolas.h"

#include "analysis/Ellipses.h"
#include "analysis/LineEquation.h"
#include "state/Program.h"
#include "textui/TextScreen.h"

#include <cmath>

namespace {

// Only the ratio P : Q matters, since a common factor cancels in the quotients of lineOf.
struct Direction {
    double P, Q;
};

} // namespace

LinePair AsymptoteLines(const ConicMatrix& m, double detA33, PlanePoint centre) {
    // The polar of the point at infinity (p, q, 0), divided by -(a12 p + a22 q).
    auto lineOf = [&](Direction d) {
        const double denominator = m.a12 * d.P + m.a22 * d.Q;
        const double slopeTerm = m.a11 * d.P + m.a12 * d.Q;
        const double constantTerm = m.a13 * d.P + m.a23 * d.Q;
        return LineCoeffs{PlainZero(-slopeTerm / denominator), -1,
                          PlainZero(-constantTerm / denominator)};
    };
    // Here the directions solve P (a11 P + 2 a12 Q) = 0. The vertical one would make the
    // denominator of lineOf 0, so its line is written out directly.
    if (m.a22 == 0) {
        // The direction (0, 1) is vertical: its line is x = CentreX.
        return {lineOf({-2 * m.a12, m.a11}), {1, 0, PlainZero(-centre.X)}};
    }
    // Kept apart because the general formula, with a11 = 0 and r = |a12|, would yield the
    // direction (0, 0) for one of the lines.
    if (m.a11 == 0) {
        return {lineOf({m.a22, -2 * m.a12}), lineOf({1, 0})};
    }
    // For x^2 - y^2 = 1, detA33 = -1 and r = 1: the directions (1, 1) and (-1, 1) give y = x and y
    // = -x.
    const double r = std::sqrt(-detA33);
    return {lineOf({-m.a12 + r, m.a11}), lineOf({-m.a12 - r, m.a11})};
}

void ComputeAsymptotes(Program& p) {
    AnalysisResults& results = p.Analysis;
    const LinePair lines =
        AsymptoteLines(p.Matrix, results.DetA33, {results.CentreX, results.CentreY});
    results.AsymptoteLine1 = lines.First;
    results.AsymptoteLine2 = lines.Second;
}

void ReportDegenerateHyperbola(Program& p) {
    p.Analysis.HasAxes = false;
    p.Analysis.HasAsymptotes = false;
    WriteAt(p, 41, 1, "IPERBOLE DEGENERE");
    WriteAt(p, 1, 5, "Questa conica si spezza nelle rette di equazioni:");
    p.Pc.Con.MoveCursor(5, 6);
    WriteLineEquation(p, p.Analysis.AsymptoteLine1);
    p.Pc.Con.MoveCursor(5, 7);
    WriteLineEquation(p, p.Analysis.AsymptoteLine2);
}

void ReportHyperbola(Program& p) {
    AnalysisResults& results = p.Analysis;
    results.HasAxes = true;
    results.HasAsymptotes = true;
    WriteAt(p, 36, 1, "IPERBOLE");
    WriteAt(p, 1, 4, "Coordinate del centro:");
    WriteCentreCoordinates(p, 5);
    WriteConicAxes(p);
    WriteAt(p, 1, 15, "Equazioni degli asintoti:");
    p.Pc.Con.MoveCursor(5, 17);
    WriteLineEquation(p, results.AsymptoteLine1);
    p.Pc.Con.MoveCursor(5, 18);
    WriteLineEquation(p, results.AsymptoteLine2);
}
