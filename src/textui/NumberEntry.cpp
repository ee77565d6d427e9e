#include "textui/NumberEntry.h"

#include "conic/ExactNumber.h"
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

// Reads at the cursor until the text is valid or empty: the valid text, or none for an
// empty entry, after `last` is shown in the field.
std::optional<std::string> ReadNumberText(Program& p, double last) {
    Console& con = p.Pc.Con;
    const int fieldColumn = con.CursorColumn();
    const int fieldRow = con.CursorRow();
    const std::string lastValid = LastValidLine(last);
    ClearRowFrom(con, 1, PROMPT_ROW);
    WriteAt(p, CentreColumn(lastValid), PROMPT_ROW, lastValid);

    std::optional<std::string> accepted;
    for (;;) {
        ClearRowFrom(con, fieldColumn, fieldRow);
        std::string typed = con.ReadLine(p.Pc.Kbd);
        if (typed.empty()) {
            con.MoveCursor(fieldColumn, fieldRow);
            WriteReal(p, last);
            break;
        }
        if (ParseTypedReal(p, typed)) {
            accepted = std::move(typed);
            break;
        }
        // A long text wraps onto the rows below the field; erase those too.
        const int rowAfterText = con.CursorRow();
        for (int row = fieldRow + 1; row < rowAfterText; ++row) {
            ClearRowFrom(con, 1, row);
        }
    }
    ClearRowFrom(con, 1, PROMPT_ROW);
    return accepted;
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

void ReadReal(Program& p, double& out, double last) {
    const std::optional<std::string> typed = ReadNumberText(p, last);
    if (!typed) {
        out = last;
        return;
    }
    const double value = *ParseTypedReal(p, *typed);
    out = std::fabs(value) < EPS_ZERO ? 0.0 : value;
}

void EditExact(Program& p, Rational& x) {
    const std::optional<std::string> typed = ReadNumberText(p, ToDouble(x));
    if (!typed) {
        return;
    }
    const double value = *ParseTypedReal(p, *typed);
    x = std::fabs(value) < EPS_ZERO ? Rational(0)
                                    : *ParseRational(*typed, DecimalMark::PointOrComma);
}

void ReadRational(Program& p, Rational& out, const Rational& last) {
    const std::optional<std::string> typed = ReadNumberText(p, ToDouble(last));
    out = typed ? *ParseRational(*typed,
                                 p.FullEdition ? DecimalMark::PointOrComma : DecimalMark::Point)
                : last;
}

void EditReal(Program& p, double& x) {
    ReadReal(p, x, x);
}
