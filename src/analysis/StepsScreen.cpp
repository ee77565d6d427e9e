#include "analysis/StepsScreen.h"

#include "conic/ConicSteps.h"
#include "platform/Console.h"
#include "platform/Cp437.h"
#include "state/Program.h"
#include "textui/TextScreen.h"

#include <algorithm>

namespace {

constexpr int SECTION_ROW = 3;
constexpr int FIRST_LINE_ROW = 5;
constexpr int PAUSE_ROW = 24;
constexpr std::size_t LINES_PER_PAGE = PAUSE_ROW - FIRST_LINE_ROW;
constexpr std::uint8_t ESC = 27;

// One page; false where the key that ends it is Esc.
bool StepsPage(Program& p, const StepSection& section, std::size_t first) {
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 1, "SVOLGIMENTO");
    WriteCentred(p, SECTION_ROW, Cp437(section.Title));
    const std::size_t end = std::min(section.Lines.size(), first + LINES_PER_PAGE);
    for (std::size_t i = first; i < end; ++i) {
        WriteAt(p, 1, FIRST_LINE_ROW + static_cast<int>(i - first),
                Cp437(section.Lines[i]).substr(0, Console::COLUMNS));
    }
    WriteCentredNoNewLine(p, PAUSE_ROW, "PER CONTINUARE, PREMI UN TASTO");
    return p.Pc.Kbd.ReadChar() != ESC;
}

} // namespace

void ShowConicSteps(Program& p) {
    if (!p.Exact) {
        return;
    }
    for (const StepSection& section : ConicSteps(*p.Exact, p.Analysis)) {
        for (std::size_t first = 0; first == 0 || first < section.Lines.size();
             first += LINES_PER_PAGE) {
            if (!StepsPage(p, section, first)) {
                return;
            }
        }
    }
}
