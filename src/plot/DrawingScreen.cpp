#include "plot/DrawingScreen.h"

#include "plot/CurveTracing.h"
#include "plot/FociOverlay.h"
#include "plot/OverlayLines.h"
#include "plot/PlotFrame.h"
#include "state/Program.h"
#include "storage/SaveDrawing.h"
#include "textui/KeyCodes.h"
#include "textui/TextLineHeight.h"
#include "textui/TextScreen.h"

namespace {

// The band of the text column where the command list lives, from 9 lines down.
void SetViewToCommandBand(Program& p, int th) {
    p.Pc.Gfx.SetView(0, 9 * th, p.Frame.AreaLeft - 2, (9 + p.CommandBandLines) * th, false);
}

// The full edition's command 6, for the conics that have foci.
bool ListsFociCommand(const Program& p) {
    return p.FullEdition && !p.Analysis.Foci.empty();
}

bool Accepted(const Program& p, KeyCode key) {
    return (key >= 1 && key <= p.MenuEntryCount) || key == KEY_ESC || key == KEY_F2 ||
           (key == 6 && ListsFociCommand(p));
}

} // namespace

void DrawingScreen(Program& p) {
    Graphics& g = p.Pc.Gfx;
    TraceConic(p);
    const int th = TextLineHeight(p);
    g.SetView(0, 9 * th, p.Frame.AreaLeft - 2, 10 * th, true);
    g.ClearView();
    DrawCommandBar(p);

    for (;;) {
        const KeyCode key = ReadKeyCode(p);
        if (!Accepted(p, key)) {
            continue;
        }
        if (key == 1 || key == KEY_ESC) {
            break;
        }
        switch (key) {
        case 2:
        case KEY_F2:
            SaveDrawing(p, PICTURE_TAG);
            DrawCommandBar(p);
            break;
        case 3:
            PrintDrawing(p);
            break;
        case 4:
            ToggleConicAxes(p);
            break;
        case 5:
            ToggleAsymptotes(p);
            break;
        case 6:
            ToggleFoci(p);
            break;
        default:
            break;
        }
    }
    g.LeaveGraphMode();
    SetCursorVisible(p, false);
}

void DrawCommandBar(Program& p) {
    Graphics& g = p.Pc.Gfx;
    const int th = TextLineHeight(p);
    SetViewToCommandBand(p, th);
    int y = 1;
    for (const char* label : {"1=CANCELLA", "2=SAVE    ", "3=STAMPA  "}) {
        g.DrawText(1, y, label);
        y += th;
    }
    p.MenuEntryCount = 3;
    if (p.Analysis.HasAxes) {
        g.DrawText(1, y, "4=ASSI    ");
        y += th;
        p.MenuEntryCount = 4;
    }
    if (p.Analysis.HasAsymptotes) {
        g.DrawText(1, y, "5=ASINTOTI");
        y += th;
        p.MenuEntryCount = 5;
    }
    p.CommandBandLines = 6;
    if (ListsFociCommand(p)) {
        g.DrawText(1, y, "6=FUOCHI  ");
        if (p.MenuEntryCount == 5) {
            p.CommandBandLines = 7;
        }
    }
    SetViewToArea(p);
}

void PrintDrawing(Program& p) {
    SetViewToCommandBand(p, TextLineHeight(p));
    p.Pc.Gfx.ClearView();
    PrintScreen(p);
    DrawCommandBar(p);
}
