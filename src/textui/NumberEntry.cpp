#include "textui/NumberEntry.h"

#include "conic/NumberFormat.h"
#include "state/Program.h"
#include "textui/TextScreen.h"

#include <cmath>

namespace {

constexpr int PROMPT_ROW = 25;

void ClearRowFrom(Console& con, int column, int row) {
    con.MoveCursor(column, row);
    con.ClearToEndOfRow();
}

} // namespace

std::string LastValidLine(double last) {
    return ("Ultimo valore valido inserito: " + RealToText(last)).substr(0, Console::COLUMNS);
}

std::optional<double> ParseTypedReal(const Program& p, std::string_view text) {
    return ParseReal(text, p.FullEdition ? DecimalMark::PointOrComma : DecimalMark::Point);
}

void WriteReal(Program& p, double x) {
    p.Pc.Con.Write(NumberText(x));
}

bool ReadReal(Program& p, double& out, double last, std::uint8_t leaveKey) {
    Console& con = p.Pc.Con;
    const int fieldColumn = con.CursorColumn();
    const int fieldRow = con.CursorRow();
    const std::string lastValid = LastValidLine(last);
    ClearRowFrom(con, 1, PROMPT_ROW);
    WriteAt(p, CentreColumn(lastValid), PROMPT_ROW, lastValid);

    for (;;) {
        ClearRowFrom(con, fieldColumn, fieldRow);
        const std::optional<std::string> line =
            con.EditLine(p.Pc.Kbd, "", Console::MAX_LINE, leaveKey);
        if (!line) {
            ClearRowFrom(con, 1, PROMPT_ROW);
            con.MoveCursor(fieldColumn, fieldRow);
            return false;
        }
        con.NewLine();
        const std::string& typed = *line;
        if (typed.empty()) {
            out = last;
            con.MoveCursor(fieldColumn, fieldRow);
            WriteReal(p, out);
            break;
        }
        if (std::optional<double> value = ParseTypedReal(p, typed)) {
            out = std::fabs(*value) < EPS_ZERO ? 0.0 : *value;
            break;
        }
        // A long text wraps onto the rows below the field; erase those too.
        const int rowAfterText = con.CursorRow();
        for (int row = fieldRow + 1; row < rowAfterText; ++row) {
            ClearRowFrom(con, 1, row);
        }
    }
    ClearRowFrom(con, 1, PROMPT_ROW);
    return true;
}

void EditReal(Program& p, double& x) {
    ReadReal(p, x, x);
}
