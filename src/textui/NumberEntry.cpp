#include "textui/NumberEntry.h"

#include "conic/NumberFormat.h"
#include "state/Program.h"
#include "textui/TextScreen.h"

#include <cmath>
#include <functional>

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

namespace {

// The loop of every number field: true once `accept` takes the typed text, false for an
// empty entry, which shows `last`.
bool ReadAccepted(Program& p, double last, const std::function<bool(std::string_view)>& accept) {
    Console& con = p.Pc.Con;
    const int fieldColumn = con.CursorColumn();
    const int fieldRow = con.CursorRow();
    const std::string lastValid = LastValidLine(last);
    ClearRowFrom(con, 1, PROMPT_ROW);
    WriteAt(p, CentreColumn(lastValid), PROMPT_ROW, lastValid);

    bool typedOne = false;
    for (;;) {
        ClearRowFrom(con, fieldColumn, fieldRow);
        const std::string typed = con.ReadLine(p.Pc.Kbd);
        if (typed.empty()) {
            con.MoveCursor(fieldColumn, fieldRow);
            WriteReal(p, last);
            break;
        }
        if (accept(typed)) {
            typedOne = true;
            break;
        }
        // A long text wraps onto the rows below the field; erase those too.
        const int rowAfterText = con.CursorRow();
        for (int row = fieldRow + 1; row < rowAfterText; ++row) {
            ClearRowFrom(con, 1, row);
        }
    }
    ClearRowFrom(con, 1, PROMPT_ROW);
    return typedOne;
}

} // namespace

void ReadReal(Program& p, double& out, double last) {
    std::optional<double> value;
    const bool typed = ReadAccepted(p, last, [&](std::string_view text) {
        value = ParseTypedReal(p, text);
        return value.has_value();
    });
    out = !typed ? last : std::fabs(*value) < EPS_ZERO ? 0.0 : *value;
}

void ReadRational(Program& p, Rational& out, const Rational& last) {
    std::optional<Rational> value;
    const bool typed = ReadAccepted(p, ToDouble(last), [&](std::string_view text) {
        value = ParseRational(text, p.FullEdition ? DecimalMark::PointOrComma : DecimalMark::Point);
        return value.has_value();
    });
    out = typed ? *value : last;
}

void EditReal(Program& p, double& x) {
    ReadReal(p, x, x);
}
