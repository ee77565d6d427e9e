#include "analysis/Hyperbolas.h"

#include "analysis/Ellipses.h"
#include "analysis/LineEquation.h"
#include "state/Program.h"
#include "textui/TextScreen.h"

void ReportDegenerateHyperbola(Program& p) {
    WriteAt(p, 41, 1, "IPERBOLE DEGENERE");
    WriteAt(p, 1, 5, "Questa conica si spezza nelle rette di equazioni:");
    WriteLinePair(p, 5, 6, p.Analysis.AsymptoteLine1, p.Analysis.AsymptoteLine2);
}

void ReportHyperbola(Program& p) {
    const AnalysisResults& results = p.Analysis;
    WriteAt(p, 36, 1, "IPERBOLE");
    WriteAt(p, 1, 4, "Coordinate del centro:");
    WriteCentreCoordinates(p, 5);
    WriteConicAxes(p);
    WriteAt(p, 1, 15, "Equazioni degli asintoti:");
    WriteLinePair(p, 5, 17, results.AsymptoteLine1, results.AsymptoteLine2);
}
