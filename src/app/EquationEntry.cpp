#include "app/EquationEntry.h"

#include "conic/EquationParser.h"
#include "platform/Cp437.h"
#include "state/Program.h"
#include "textui/TextScreen.h"

#include <cmath>

namespace {

constexpr int REFUSAL_ROW = 24;
constexpr int EQUATION_ROW = 25;
constexpr std::string_view PROMPT = "Equazione: ";
// The text stops one column short of the row's end, so that the cursor stays on the row.
constexpr std::size_t LONGEST_EQUATION = Console::COLUMNS - PROMPT.size() - 1;
constexpr std::uint8_t ESCAPE = 27;

void ClearRow(Program& p, int row) {
    p.Pc.Con.MoveCursor(1, row);
    p.Pc.Con.ClearToEndOfRow();
}

// "Colonna 5: grado 3: non è una conica".
std::string RefusalLine(const EquationRefusal& refusal) {
    std::string line = EquationRefusalText(refusal);
    line[0] = 'C';
    return line;
}

void Accept(Program& p, ExactTerms terms) {
    for (Rational& term : terms) {
        if (std::fabs(ToDouble(term)) < EPS_ZERO) {
            term = 0;
        }
    }
    p.Exact = terms;
    p.Matrix = MatrixOf(terms);
}

} // namespace

bool EquationEntry(Program& p) {
    std::string typed;
    for (;;) {
        ClearRow(p, EQUATION_ROW);
        WriteAt(p, 1, EQUATION_ROW, PROMPT);
        const std::optional<std::string> line =
            p.Pc.Con.EditLine(p.Pc.Kbd, typed, LONGEST_EQUATION, ESCAPE);
        ClearRow(p, REFUSAL_ROW);
        if (!line) {
            ClearRow(p, EQUATION_ROW);
            return false;
        }
        typed = *line;
        const auto parsed = ParseEquation(Cp437ToUtf8(typed));
        if (const auto* terms = std::get_if<ExactTerms>(&parsed)) {
            ClearRow(p, EQUATION_ROW);
            Accept(p, *terms);
            return true;
        }
        WriteCentred(p, REFUSAL_ROW, Cp437(RefusalLine(std::get<EquationRefusal>(parsed))));
    }
}
