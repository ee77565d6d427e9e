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

// How a number field ends: with a valid text, empty (`last` then shown in the field), or left
// at once by the leave key typed into the empty field.
struct FieldEntry {
    enum class End { Typed, Empty, Left };
    End Ending = End::Empty;
    std::string Text;
};

// Reads at the cursor until the text is valid, empty or left.
FieldEntry ReadNumberText(Program& p, double last, std::uint8_t leaveKey) {
    Console& con = p.Pc.Con;
    const int fieldColumn = con.CursorColumn();
    const int fieldRow = con.CursorRow();
    const std::string lastValid = LastValidLine(last);
    ClearRowFrom(con, 1, PROMPT_ROW);
    WriteAt(p, CentreColumn(lastValid), PROMPT_ROW, lastValid);

    FieldEntry entry;
    for (;;) {
        ClearRowFrom(con, fieldColumn, fieldRow);
        std::optional<std::string> line = con.EditLine(p.Pc.Kbd, "", Console::MAX_LINE, leaveKey);
        if (!line) {
            ClearRowFrom(con, 1, PROMPT_ROW);
            con.MoveCursor(fieldColumn, fieldRow);
            return {FieldEntry::End::Left, ""};
        }
        con.NewLine();
        if (line->empty()) {
            con.MoveCursor(fieldColumn, fieldRow);
            WriteReal(p, last);
            break;
        }
        if (ParseTypedReal(p, *line)) {
            entry = {FieldEntry::End::Typed, std::move(*line)};
            break;
        }
        // A long text wraps onto the rows below the field; erase those too.
        const int rowAfterText = con.CursorRow();
        for (int row = fieldRow + 1; row < rowAfterText; ++row) {
            ClearRowFrom(con, 1, row);
        }
    }
    ClearRowFrom(con, 1, PROMPT_ROW);
    return entry;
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
    const FieldEntry entry = ReadNumberText(p, last, leaveKey);
    if (entry.Ending == FieldEntry::End::Left) {
        return false;
    }
    if (entry.Ending == FieldEntry::End::Empty) {
        out = last;
        return true;
    }
    const double value = *ParseTypedReal(p, entry.Text);
    out = std::fabs(value) < EPS_ZERO ? 0.0 : value;
    return true;
}

bool EditExact(Program& p, Rational& x, std::uint8_t leaveKey) {
    const FieldEntry entry = ReadNumberText(p, ToDouble(x), leaveKey);
    if (entry.Ending != FieldEntry::End::Typed) {
        return entry.Ending == FieldEntry::End::Empty;
    }
    const double value = *ParseTypedReal(p, entry.Text);
    x = std::fabs(value) < EPS_ZERO ? Rational(0)
                                    : *ParseRational(entry.Text, DecimalMark::PointOrComma);
    return true;
}

void ReadRational(Program& p, Rational& out, const Rational& last) {
    const FieldEntry entry = ReadNumberText(p, ToDouble(last), 0);
    out = entry.Ending == FieldEntry::End::Typed
              ? *ParseRational(entry.Text,
                               p.FullEdition ? DecimalMark::PointOrComma : DecimalMark::Point)
              : last;
}

void EditReal(Program& p, double& x) {
    // The fallback is passed by value, so writing to x cannot change it.
    ReadReal(p, x, x);
}
