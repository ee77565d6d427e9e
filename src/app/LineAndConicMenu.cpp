#include "app/LineAndConicMenu.h"

#include "analysis/LineAndConicScreens.h"
#include "plot/DrawingScreen.h"
#include "plot/PlotFrame.h"
#include "plot/RegionDialogs.h"
#include "state/Program.h"
#include "textui/KeyCodes.h"
#include "textui/TextScreen.h"

namespace {

constexpr KeyCode KEY_D = 13;

void DrawMenu(Program& p) {
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 3, "RETTA E CONICA");
    WriteAt(p, 5, 6, "1   posizione di una retta rispetto alla conica");
    WriteAt(p, 5, 8, "2   tangenti da un punto");
    WriteAt(p, 5, 10, "3   tangenti parallele a una retta");
    WriteAt(p, 5, 12, "Esc tornare al menu delle opzioni");
}

// The page's figure over the conic, in the region of the options menu's 2.
void DrawWithFigure(Program& p, const LineFigure& figure) {
    NeighbourhoodDialog(p);
    SetUpPlotFrame(p);
    if (!p.OverflowFlag) {
        DrawingScreen(p, figure);
    }
}

} // namespace

void LineAndConicMenu(Program& p) {
    while (!p.OverflowFlag) {
        DrawMenu(p);
        LineFigure figure;
        switch (ReadKeyCode(p)) {
        case 1:
            figure = LinePositionScreen(p);
            break;
        case 2:
            figure = TangentsFromPointScreen(p);
            break;
        case 3:
            figure = TangentsParallelScreen(p);
            break;
        case KEY_ESC:
            return;
        default:
            continue;
        }
        const KeyCode next = ReadKeyCode(p);
        if (next == KEY_D) {
            DrawWithFigure(p, figure);
        } else if (next == KEY_ESC) {
            return;
        }
    }
}
