#include "analysis/Parabolas.h"

#include "analysis/EmptySet.h"
#include "analysis/LineEquation.h"
#include "conic/ParabolaGeometry.h"
#include "platform/Cp437.h"
#include "state/Program.h"
#include "textui/NumberEntry.h"
#include "textui/TextScreen.h"

void ReportParabola(Program& p) {
    const AnalysisResults& results = p.Analysis;
    WriteAt(p, 36, 1, "PARABOLA");
    WriteAt(p, 1, 4, "Asse di equazione:");
    p.Pc.Con.MoveCursor(1, 5);
    WriteLineEquation(p, results.AxisLine1);
    WriteAt(p, 1, 8, "Coordinate del vertice:");
    WriteAt(p, 4, 9, "x = ");
    WriteReal(p, results.Vertex->X);
    WriteAt(p, 4, 10, "y = ");
    WriteReal(p, results.Vertex->Y);
}

void ReportDegenerateParabola(Program& p) {
    const AnalysisResults& results = p.Analysis;
    if (results.Kind == ConicKind::EmptySet) {
        ReportEmptySet(p);
        return;
    }
    WriteAt(p, 31, 1, "PARABOLA DEGENERE");
    if (results.Kind == ConicKind::DoubleLine) {
        WriteAt(p, 1, 5, "Questa conica consiste nella retta");
        p.Pc.Con.MoveCursor(30, 6);
        WriteLineEquation(p, results.AxisLine1);
        const bool vertical = AxisDirectionOf(p.Matrix) == ParabolaAxisDirection::Vertical;
        WriteAt(p, 1, 7, vertical ? "(\"contata due volte\")" : "\"contata due volte\"");
        return;
    }
    WriteAt(p, 1, 5, "Questa conica si \"spezza\" nelle due rette parallele");
    WriteLinePair(p, 30, 6, results.AxisLine1, results.AxisLine2);
}

void ReportFirstDegree(Program& p) {
    switch (p.Analysis.Kind) {
    case ConicKind::FirstDegreeLine:
        WriteAt(p, 1, 5, Cp437("Questa equazione è di primo grado: rappresenta la retta"));
        p.Pc.Con.MoveCursor(30, 6);
        WriteLineEquation(p, p.Analysis.AxisLine1);
        break;
    case ConicKind::NoSolution:
        WriteAt(p, 1, 5, Cp437("Questa equazione non contiene né x né y e non ha soluzioni:"));
        WriteAt(p, 1, 6, "rappresenta L'INSIEME VUOTO.");
        break;
    default:
        WriteAt(p, 1, 5, Cp437("Questa equazione è soddisfatta da tutti i punti del piano."));
        break;
    }
}
