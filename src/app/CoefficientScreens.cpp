#include "app/CoefficientScreens.h"

#include "app/EquationEntry.h"
#include "state/Program.h"
#include "textui/ConfirmSN.h"
#include "textui/NumberEntry.h"
#include "textui/TextScreen.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view TITLE = "COEFFICIENTI DELL'EQUAZIONE";
constexpr int LABEL_COLUMN = 5;
constexpr int EXPONENT_COLUMN = 22;
// Typed into the full edition's empty field, opens the line for the whole equation.
constexpr std::uint8_t EQUATION_KEY = '=';

enum class Access { Shown, Edited };

// False where "=", in the full edition, asks for the equation instead of this row. The full
// edition edits the exact coefficient (`exact`) and stores its decimal.
bool CoefficientRow(Program& p, int row, std::string_view label, double& value, Access access,
                    Rational* exact) {
    WriteAt(p, LABEL_COLUMN, row, label);
    const std::uint8_t leaveKey = p.FullEdition ? EQUATION_KEY : 0;
    if (access == Access::Edited && exact) {
        if (!EditExact(p, *exact, leaveKey)) {
            return false;
        }
        value = ToDouble(*exact);
        return true;
    }
    if (access == Access::Edited) {
        return ReadReal(p, value, value, leaveKey);
    }
    WriteReal(p, value);
    return true;
}

// The xy, x and y rows show the coefficient of the equation, twice the two symmetric
// entries behind it; an edited coefficient is halved into both.
bool DoubledRow(Program& p, int row, std::string_view label, double& entry, double& mirror,
                Access access, Rational* exact) {
    double coefficient = 2 * entry;
    if (!CoefficientRow(p, row, label, coefficient, access, exact)) {
        return false;
    }
    if (access == Access::Edited) {
        entry = mirror = exact ? ToDouble(*exact / 2) : coefficient / 2;
    }
    return true;
}

// Access::Edited for the entry screen, Access::Shown for the review. The demo edition edits
// only y^2 and the known term. The rows are built top to bottom, so those below a field
// being edited are still empty while it is read; none follow a row left for the equation.
bool CoefficientScreen(Program& p, Access edit) {
    ConicMatrix& m = p.Matrix;
    const Access others = p.FullEdition ? edit : Access::Shown;
    auto exact = [&p](std::size_t term) { return p.Exact ? &(*p.Exact)[term] : nullptr; };
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 2, TITLE);
    if (edit == Access::Edited) {
        SetCursorVisible(p, true);
    }
    WriteAt(p, EXPONENT_COLUMN, 4, "2");
    if (!CoefficientRow(p, 5, "Coefficiente di x  : ", m.a11, others, exact(0)) ||
        !DoubledRow(p, 8, "Coefficiente di xy : ", m.a12, m.a21, others, exact(1))) {
        return false;
    }
    WriteAt(p, EXPONENT_COLUMN, 10, "2");
    return CoefficientRow(p, 11, "Coefficiente di y  : ", m.a22, edit, exact(2)) &&
           DoubledRow(p, 14, "Coefficiente di x : ", m.a13, m.a31, others, exact(3)) &&
           DoubledRow(p, 17, "Coefficiente di y : ", m.a23, m.a32, others, exact(4)) &&
           CoefficientRow(p, 20, "Termine noto : ", m.a33, edit, exact(5));
}

// The rows typed, or the equation: Esc on its empty line goes back to the first row.
void TypedCoefficients(Program& p) {
    while (!CoefficientScreen(p, Access::Edited)) {
        if (EquationEntry(p)) {
            CoefficientScreen(p, Access::Shown);
            return;
        }
    }
}

} // namespace

void CoefficientEntry(Program& p) {
    do {
        TypedCoefficients(p);
        SetCursorVisible(p, false);
    } while (!ConfirmSN(p));
}

void CoefficientReview(Program& p) {
    CoefficientScreen(p, Access::Shown);
    PauseMessage(p, 23);
}
