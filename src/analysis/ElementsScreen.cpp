#include "analysis/ElementsScreen.h"

#include "conic/ElementTexts.h"
#include "platform/Console.h"
#include "platform/Cp437.h"
#include "state/Program.h"
#include "textui/TextScreen.h"

namespace {

constexpr int KIND_ROW = 3;
constexpr int FIRST_ELEMENT_ROW = 5;
constexpr int VALUE_COLUMN = 35;
constexpr int PAUSE_ROW = 24;

} // namespace

void ShowConicElements(Program& p) {
    const AnalysisResults& elements = p.Analysis;
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 1, "ELEMENTI NOTEVOLI");
    WriteCentred(p, KIND_ROW, NamesOf(elements.Kind).Title);
    int row = FIRST_ELEMENT_ROW;
    for (const ElementLine& line : ElementLines(elements)) {
        WriteAt(p, 1, row, Cp437(line.Label));
        // Cut to the row, so that no value ever wraps onto the next.
        WriteAt(p, VALUE_COLUMN, row,
                Cp437(line.Value).substr(0, Console::COLUMNS - VALUE_COLUMN + 1));
        ++row;
    }
    PauseMessage(p, PAUSE_ROW);
}
