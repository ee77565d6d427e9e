#include "gfxconfig/GraphicsOptions.h"

#include "conic/NumberFormat.h"
#include "gfxconfig/ResolutionChooser.h"
#include "state/Program.h"
#include "textui/KeyCodes.h"
#include "textui/NumberEntry.h"
#include "textui/TextScreen.h"

#include <optional>
#include <string>

namespace {

constexpr std::size_t ASPECT_LINE_LENGTH = 13;

KeyCode ReadChoice(Program& p) {
    for (;;) {
        const KeyCode key = ReadKeyCode(p);
        if (key >= 1 && key <= 3) {
            return key;
        }
    }
}

void SwitchCartesianAxes(Program& p) {
    bool& axes = p.Config.DrawCartesianAxes;
    axes = !axes;
    // Tests the value after the switch, so the message names the new state: from true to false it
    // says the axes are not drawn.
    if (axes) {
        WriteAt(p, 17, 20, "Opzione scelta: disegnare gli assi cartesiani");
    } else {
        WriteAt(p, 16, 20, "Opzione scelta: non disegnare gli assi cartesiani");
    }
    PauseMessage(p, 23);
}

} // namespace

void GraphicsOptionsMenu(Program& p) {
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 5, "OPZIONI GRAFICHE");
    WriteAt(p, 5, 10, "1   cambiare la risoluzione grafica");
    // The line names what choosing it would do.
    WriteAt(p, 5, 13,
            p.Config.DrawCartesianAxes ? "2   non disegnare gli assi cartesiani"
                                       : "2   disegnare gli assi cartesiani");
    WriteAt(p, 5, 16, "3   cambiare il valore del parametro \"ASPECT\"");
    switch (ReadChoice(p)) {
    case 1:
        ResolutionChooser(p);
        break;
    case 2:
        SwitchCartesianAxes(p);
        break;
    default:
        EditAspect(p);
        break;
    }
}

void EditAspect(Program& p) {
    Console& con = p.Pc.Con;
    WriteAt(p, 1, 20, "Valore attuale di \"ASPECT\" : ");
    WriteReal(p, p.Config.ASPECT);
    SetCursorVisible(p, true);
    // An empty line keeps the current value, a readable number replaces it, and anything else
    // clears row 21 and asks again.
    for (;;) {
        con.MoveCursor(1, 21);
        con.ClearToEndOfRow();
        con.Write("Nuovo valore? ");
        // Cut before parsing, so characters past the thirteenth have no effect.
        const std::string line = con.ReadLine(p.Pc.Kbd).substr(0, ASPECT_LINE_LENGTH);
        if (line.empty()) {
            break;
        }
        if (const std::optional<double> value = ParseTypedReal(p, line)) {
            p.Config.ASPECT = *value;
            break;
        }
    }
    // Both ways out of the loop are breaks, so the cursor is hidden again in either case.
    SetCursorVisible(p, false);
}
