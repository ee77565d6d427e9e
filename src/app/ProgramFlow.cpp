#include "app/ProgramFlow.h"

#include "analysis/Classification.h"
#include "analysis/StepsScreen.h"
#include "app/CoefficientScreens.h"
#include "app/ConditionsMenu.h"
#include "app/Credits.h"
#include "app/LineAndConicMenu.h"
#include "gfxconfig/GraphicsOptions.h"
#include "gfxconfig/GraphicsSetup.h"
#include "platform/AdapterNumbers.h"
#include "plot/DrawingScreen.h"
#include "plot/PlotFrame.h"
#include "plot/RegionDialogs.h"
#include "state/Program.h"
#include "textui/KeyCodes.h"
#include "textui/TextScreen.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct MenuLine {
    int Row;
    int Column;
    std::string_view Text;
};

// Eight lines for seven choices, because choice 3 takes two rows.
constexpr std::array<MenuLine, 8> OPTIONS_MENU{{
    {6, 5, "0   classificare la conica e vedere la matrice"},
    {8, 5, "1   vedere i coefficienti dell'equazione"},
    {10, 5, "2   disegnare il grafico nell'intorno di un punto"},
    {12, 5, "3   disegnare il grafico in una regione scelta"},
    {13, 9, "con scale diverse per i due assi coordinati"},
    {15, 5, "4   opzioni grafiche"},
    {17, 5, "5   studiare un'altra conica"},
    {19, 5, "6   tornare al menu principale"},
}};

// The full edition's own entries, by their keys.
struct FullEditionEntry {
    KeyCode Key;
    MenuLine Line;
};

constexpr std::array<FullEditionEntry, 3> FULL_EDITION_ENTRIES{{
    {7, {21, 5, "7   vedere lo svolgimento (dall'equazione alla forma canonica)"}},
    {8, {22, 5, "8   retta e conica: intersezioni e tangenti"}},
    {9, {23, 5, "9   determinare una conica da condizioni"}},
}};

bool IsFullEditionEntry(KeyCode key) {
    return std::any_of(FULL_EDITION_ENTRIES.begin(), FULL_EDITION_ENTRIES.end(),
                       [&](const FullEditionEntry& entry) { return entry.Key == key; });
}

void DrawOptionsMenu(Program& p) {
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 3, "OPZIONI");
    for (const MenuLine& line : OPTIONS_MENU) {
        WriteAt(p, line.Column, line.Row, line.Text);
    }
    if (p.FullEdition) {
        for (const FullEditionEntry& entry : FULL_EDITION_ENTRIES) {
            WriteAt(p, entry.Line.Column, entry.Line.Row, entry.Line.Text);
        }
    }
}

KeyCode ReadMenuChoice(Program& p) {
    for (;;) {
        KeyCode key = ReadKeyCode(p);
        if (key <= 6 || (p.FullEdition && IsFullEditionEntry(key)) || key == KEY_ENTER ||
            key == KEY_ESC) {
            return key;
        }
    }
}

// A region too large for the frame ends the options menu without a drawing.
void DrawRegion(Program& p) {
    SetUpPlotFrame(p);
    // The flag is left set on purpose: OptionsMenu sees it and returns, and ConicCycle then shows
    // the notice.
    if (!p.OverflowFlag) {
        DrawingScreen(p);
    }
}

void ShutDown(Program& p) {
    // Graphics are closed before the text screen is cleared, and the cursor comes back on before
    // Exit, since it was hidden during the menus.
    p.Pc.Gfx.ShutGraph();
    p.Pc.Con.ClearScreen();
    SetCursorVisible(p, true);
    p.Pc.Sys.Exit(0);
}

} // namespace

void RunProgram(Program& p) {
    p.Pc.Sys.OpenPrinter();
    p.Pc.Con.SetColours(15, 0);
    InstallGraphics(p);
    TitleScreen(p);
    while (!p.QuitFlag) {
        ConicCycle(p);
    }
    ShutDown(p);
}

void TitleScreen(Program& p) {
    GraphicsStartUp(p);
    if (p.Config.DetectedAdapter == CGA) {
        SelectMode(p, 1);
    }
    p.Pc.Gfx.SetDrawColour(p.Config.MainColour);
    p.Pc.Gfx.SetBackColour(0);
    p.Pc.Gfx.LeaveGraphMode();
    SetCursorVisible(p, false);
    ShowCredits(p, "TRAVESI", p.FullEdition ? "\"completa\"" : "\"demo\"", "1996");
    // Done once, before the first cycle. ConicCycle does not reset anything, so a further conic
    // starts from the coefficients left in p.Matrix.
    ResetDefaults(p);
    WriteCentred(p, 22, "Premi un tasto per iniziare");
    WaitKey(p);
}

void ResetDefaults(Program& p) {
    p.Matrix = ConicMatrix{};
    p.Exact = p.FullEdition ? std::optional<ExactTerms>{StartTerms()} : std::nullopt;
    p.Region = PlotRegion{};
    p.Save = SaveMemory{};
    p.Config.DrawCartesianAxes = true;
    p.TraceStopped = false;
    p.QuitFlag = false;
    p.OverflowFlag = false;
}

void ConicCycle(Program& p) {
    CoefficientEntry(p);
    AnalyseConic(p);
    OptionsMenu(p);
    if (p.OverflowFlag) {
        OverflowNotice(p);
    }
}

void OptionsMenu(Program& p) {
    bool anotherConic = false;
    while (!anotherConic && !p.QuitFlag && !p.OverflowFlag) {
        DrawOptionsMenu(p);
        switch (ReadMenuChoice(p)) {
        case 0:
            AnalyseConic(p);
            break;
        case 1:
            CoefficientReview(p);
            break;
        case 2:
        case KEY_ENTER:
            NeighbourhoodDialog(p);
            DrawRegion(p);
            break;
        case 3:
            RectangleDialog(p);
            DrawRegion(p);
            break;
        case 4:
            GraphicsOptionsMenu(p);
            break;
        case 5:
            anotherConic = true;
            break;
        case 9:
            // The conic found replaces the one studied and goes through the usual cycle.
            if (DetermineConic(p)) {
                CoefficientReview(p);
                AnalyseConic(p);
            }
            break;
        case 6:
        case KEY_ESC:
            p.QuitFlag = true;
            break;
        case 7:
            ShowConicSteps(p);
            break;
        case 8:
            LineAndConicMenu(p);
            break;
        default:
            break;
        }
    }
}

void OverflowNotice(Program& p) {
    // Text mode has to be back before the notice is written.
    p.Pc.Gfx.LeaveGraphMode();
    p.Pc.Con.ClearScreen();
    SetCursorVisible(p, false);
    WriteCentred(p, 10, "OVERFLOW !");
    WriteCentred(p, 12, "Per favore, riprova con altri dati!");
    PauseMessage(p, 20);
    // Without this the next OptionsMenu would return at once and the notice would appear again.
    p.OverflowFlag = false;
}
