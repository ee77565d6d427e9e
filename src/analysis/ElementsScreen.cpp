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
constexpr std::size_t VALUE_COLUMNS = Console::COLUMNS - VALUE_COLUMN + 1;

void ElementsPage(Program& p, ConicKind kind) {
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 1, "ELEMENTI NOTEVOLI");
    WriteCentred(p, KIND_ROW, NamesOf(kind).Title);
}

} // namespace

void ShowConicElements(Program& p) {
    const AnalysisResults& elements = p.Analysis;
    ElementsPage(p, elements.Kind);
    int row = FIRST_ELEMENT_ROW;
    // Exact values beside the decimals can take more rows than a page has: the rest follows.
    for (const ElementLine& line : FittedToColumns(ElementLines(elements), VALUE_COLUMNS)) {
        if (row == PAUSE_ROW) {
            PauseMessage(p, PAUSE_ROW);
            ElementsPage(p, elements.Kind);
            row = FIRST_ELEMENT_ROW;
        }
        WriteAt(p, 1, row, Cp437(line.Label));
        // Cut to the row, so that no value ever wraps onto the next.
        WriteAt(p, VALUE_COLUMN, row, Cp437(line.Value).substr(0, VALUE_COLUMNS));
        ++row;
    }
    PauseMessage(p, PAUSE_ROW);
}
