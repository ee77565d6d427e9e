#include "analysis/FoundConicPage.h"

#include "conic/ConicAnalysis.h"
#include "platform/Cp437.h"
#include "state/Program.h"
#include "textui/KeyCodes.h"
#include "textui/TextScreen.h"
#include "textui/WrappedText.h"

namespace {

constexpr int TEXT_COLUMN = 3;
constexpr int FIRST_ROW = 5;
constexpr int LAST_TEXT_ROW = 22;
constexpr int PROMPT_ROW = 24;
constexpr std::size_t TEXT_WIDTH = 76;

// Rows from `row` on, wrapped, never past the last row of text.
void WriteLines(Program& p, int& row, std::string_view utf8) {
    for (const std::string& text : WrappedRows(Cp437(utf8), TEXT_WIDTH, 4)) {
        if (row <= LAST_TEXT_ROW) {
            WriteAt(p, TEXT_COLUMN, row, text);
        }
        ++row;
    }
}

} // namespace

bool FoundConicPage(Program& p, std::string_view condition, const FoundConic& found) {
    const AnalysisResults analysis = AnalyseMatrix(found.Terms);
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 2, "LA CONICA CERCATA");
    WriteCentred(p, 3, Cp437(condition));
    int row = FIRST_ROW;
    for (const std::string& line : found.Working) {
        WriteLines(p, row, line);
    }
    ++row;
    WriteLines(p, row, "Equazione:  " + ExactEquationText(found.Terms));
    WriteLines(p, row, std::string("Conica:  ") + NamesOf(analysis.Kind).Description);
    if (analysis.Reduced) {
        WriteLines(p, row, "Equazione ridotta:  " + ReducedEquationText(*analysis.Reduced));
    }
    WriteCentredNoNewLine(p, PROMPT_ROW,
                          "Premi \"S\" per studiarla, un altro tasto per tornare al menu");
    return ReadKeyCode(p) == KEY_S;
}
