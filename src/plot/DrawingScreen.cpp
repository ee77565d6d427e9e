#include "plot/DrawingScreen.h"

#include "plot/CurveTracing.h"
#include "plot/FociOverlay.h"
#include "plot/LineOverlay.h"
#include "plot/OverlayLines.h"
#include "plot/PlotFrame.h"
#include "state/Program.h"
#include "storage/SaveDrawing.h"
#include "textui/KeyCodes.h"
#include "textui/TextLineHeight.h"
#include "textui/TextScreen.h"

#include <algorithm>

namespace {

// The band of the text column where the command list lives, from 9 lines down.
void SetViewToCommandBand(Program& p, int th) {
    p.Pc.Gfx.SetView(0, 9 * th, p.Frame.AreaLeft - 2, (9 + p.CommandBandLines) * th, false);
}

// The full edition's command 6, for the conics that have foci.
bool ListsFociCommand(const Program& p) {
    return p.FullEdition && !p.Analysis.Foci.empty();
}

bool Accepted(const Program& p, KeyCode key, const LineFigure& figure) {
    return (key >= 1 && key <= p.MenuEntryCount) || key == KEY_ESC || key == KEY_F2 ||
           (key == 6 && ListsFociCommand(p)) || (key == 7 && !figure.Lines.empty());
}

} // namespace

void DrawingScreen(Program& p, const LineFigure& figure) {
    Graphics& g = p.Pc.Gfx;
    TraceConic(p);
    const int th = TextLineHeight(p);
    g.SetView(0, 9 * th, p.Frame.AreaLeft - 2, 10 * th, true);
    g.ClearView();
    DrawCommandBar(p, figure);
    if (!figure.Lines.empty()) {
        ToggleLineFigure(p, figure);
    }

    for (;;) {
        const KeyCode key = ReadKeyCode(p);
        if (!Accepted(p, key, figure)) {
            continue;
        }
        if (key == 1 || key == KEY_ESC) {
            break;
        }
        switch (key) {
        case 2:
        case KEY_F2:
            SaveDrawing(p, PICTURE_TAG);
            DrawCommandBar(p, figure);
            break;
        case 3:
            PrintDrawing(p, figure);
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
        case 7:
            ToggleLineFigure(p, figure);
            break;
        default:
            break;
        }
    }
    g.LeaveGraphMode();
    SetCursorVisible(p, false);
}

void DrawCommandBar(Program& p, const LineFigure& figure) {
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
        y += th;
        if (p.MenuEntryCount == 5) {
            p.CommandBandLines = 7;
        }
    }
    if (!figure.Lines.empty()) {
        g.DrawText(1, y, "7=RETTE   ");
        // The band holds one line more than the commands listed.
        const int listed = (y - 1) / th + 1;
        p.CommandBandLines = static_cast<std::uint8_t>(std::max(6, listed + 1));
    }
    SetViewToArea(p);
}

void PrintDrawing(Program& p, const LineFigure& figure) {
    SetViewToCommandBand(p, TextLineHeight(p));
    p.Pc.Gfx.ClearView();
    PrintScreen(p);
    DrawCommandBar(p, figure);
}
