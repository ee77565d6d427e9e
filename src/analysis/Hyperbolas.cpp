#include "analysis/Hyperbolas.h"

#include "analysis/Ellipses.h"
#include "analysis/LineEquation.h"
#include "state/Program.h"
#include "textui/TextScreen.h"

void ReportDegenerateHyperbola(Program& p) {
    WriteAt(p, 41, 1, "IPERBOLE DEGENERE");
    WriteAt(p, 1, 5, "Questa conica si spezza nelle rette di equazioni:");
    p.Pc.Con.MoveCursor(5, 6);
    WriteLineEquation(p, p.Analysis.AsymptoteLine1);
    p.Pc.Con.MoveCursor(5, 7);
    WriteLineEquation(p, p.Analysis.AsymptoteLine2);
}

void ReportHyperbola(Program& p) {
    const AnalysisResults& results = p.Analysis;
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
