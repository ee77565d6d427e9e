/*
 * Asks on the text screen for the part of the plane to draw and stores it in p.Region, either as a
 * centre with a radius or as two ranges. Both dialogs show their whole form again until ConfirmSN
 * returns true. Values go into the region before that question, so after an N an empty entry keeps
 * what was typed in the rejected round.
 */
#include "plot/RegionDialogs.h"

#include "state/Program.h"
#include "textui/ConfirmSN.h"
#include "textui/NumberEntry.h"
#include "textui/TextScreen.h"

namespace {

constexpr const char* TITLE = "SCELTA DELLA PORZIONE DI PIANO";
// The radius question starts at column 5 and has 31 characters, so its answer begins at 5 + 31 =
// 36; new wording has to move this column too.
constexpr int RADIUS_COLUMN = 36;
constexpr int RADIUS_ROW = 9;

void DialogHeading(Program& p) {
    p.Pc.Con.ClearScreen();
    SetCursorVisible(p, true);
    WriteCentred(p, 2, TITLE);
}

// A range is asked again, both ends, until its upper end lies above the lower one;
// an empty answer always keeps the stored end, never a rejected one.
void ReadRange(Program& p, int firstRow, double& lower, double& upper) {
    Console& con = p.Pc.Con;
    for (;;) {
        // Both rows go before the first question, so that a rejected second value does not stand
        // below the new first one.
        for (const int row : {firstRow, firstRow + 1}) {
            con.MoveCursor(1, row);
            con.ClearToEndOfRow();
        }
        double from = 0;
        double to = 0;
        WriteAt(p, 10, firstRow, "da : ");
        ReadReal(p, from, lower);
        WriteAt(p, 10, firstRow + 1, "a : ");
        ReadReal(p, to, upper);
        // With -5 and 5 stored, 7 and an empty answer give 7 to 5: rejected, and -5 and 5 are
        // offered again. Equal ends fail too.
        if (to > from) {
            lower = from;
            upper = to;
            return;
        }
    }
}

} // namespace

// Works on its own copy, so the caller's region changes only by assignment. Centre (2, 1) with
// radius 3 gives -1..5 by -2..4.
PlotRegion NeighbourhoodWindow(PlotRegion region) {
    region.XMin = region.CentreX - region.Radius;
    region.XMax = region.CentreX + region.Radius;
    region.YMin = region.CentreY - region.Radius;
    region.YMax = region.CentreY + region.Radius;
    return region;
}

// Turns down a negative radius as well: centre 0 with radius -2 gives 2 to -2.
bool HasArea(const PlotRegion& window) {
    return window.XMin < window.XMax && window.YMin < window.YMax;
}

void NeighbourhoodDialog(Program& p) {
    PlotRegion& region = p.Region;
    do {
        DialogHeading(p);
        WriteAt(p, 5, 5, "Scegli le coordinate del centro della regione che vuoi studiare:");
        WriteAt(p, 10, 6, "ascissa: ");
        EditReal(p, region.CentreX);
        WriteAt(p, 10, 7, "ordinata: ");
        EditReal(p, region.CentreY);
        WriteAt(p, 5, RADIUS_ROW, "Scegli il raggio dell'intorno: ");
        double radius = 0;
        ReadReal(p, radius, region.Radius);
        // Beside a centre of 1e20 a radius of 1 vanishes: it is asked again, as 0 is.
        while (!HasArea(NeighbourhoodWindow({region.CentreX, region.CentreY, radius}))) {
            // ReadReal takes its field from the cursor and leaves the cursor on row 25, so it has
            // to be put back behind the question.
            p.Pc.Con.MoveCursor(RADIUS_COLUMN, RADIUS_ROW);
            ReadReal(p, radius, region.Radius);
        }
        region.Radius = radius;
        SetCursorVisible(p, false);
    } while (!ConfirmSN(p));
    // The window follows only after the confirmation; until then it still belongs to the earlier
    // centre and radius.
    region = NeighbourhoodWindow(region);
}

void RectangleDialog(Program& p) {
    PlotRegion& region = p.Region;
    do {
        DialogHeading(p);
        WriteAt(p, 5, 5, "Valori della X :");
        ReadRange(p, 6, region.XMin, region.XMax);
        WriteAt(p, 5, 9, "Valori della Y :");
        ReadRange(p, 10, region.YMin, region.YMax);
        SetCursorVisible(p, false);
    } while (!ConfirmSN(p));
}
