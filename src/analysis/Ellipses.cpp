#include "analysis/Ellipses.h"

#include "analysis/LineEquation.h"
#include "state/Program.h"
#include "textui/NumberEntry.h"
#include "textui/TextScreen.h"

void WriteCentreCoordinates(Program& p, int firstRow) {
    WriteAt(p, 5, firstRow, "x = ");
    WriteReal(p, p.Analysis.CentreX);
    WriteAt(p, 5, firstRow + 1, "y = ");
    WriteReal(p, p.Analysis.CentreY);
}

void WriteConicAxes(Program& p) {
    WriteAt(p, 1, 9, "Equazioni degli assi:");
    WriteLinePair(p, 5, 10, p.Analysis.AxisLine1, p.Analysis.AxisLine2);
}

void ReportPoint(Program& p) {
    WriteAt(p, 32, 1, "ELLISSE DEGENERE");
    WriteAt(p, 1, 4, "Questa equazione rappresenta il solo punto di coordinate:");
    WriteCentreCoordinates(p, 6);
}

void ReportCircle(Program& p) {
    WriteAt(p, 33, 1, "CIRCONFERENZA");
    WriteAt(p, 1, 4, "Coordinate del centro:");
    WriteCentreCoordinates(p, 5);
    WriteAt(p, 1, 8, "Raggio = ");
    WriteReal(p, p.Analysis.CircleRadius);
}

void ReportEllipse(Program& p) {
    WriteAt(p, 36, 1, "ELLISSE");
    WriteAt(p, 1, 4, "Coordinate del centro:");
    WriteCentreCoordinates(p, 5);
    WriteConicAxes(p);
}
