#include "app/CoefficientScreens.h"

#include "state/Program.h"
#include "textui/ConfirmSN.h"
#include "textui/NumberEntry.h"
#include "textui/TextScreen.h"

#include <string_view>

namespace {

constexpr std::string_view TITLE = "COEFFICIENTI DELL'EQUAZIONE";
constexpr int LABEL_COLUMN = 5;
constexpr int EXPONENT_COLUMN = 22;

enum class Access { Shown, Edited };

void CoefficientRow(Program& p, int row, std::string_view label, double& value, Access access) {
    WriteAt(p, LABEL_COLUMN, row, label);
    if (access == Access::Edited) {
        EditReal(p, value);
    } else {
        WriteReal(p, value);
    }
}

// The xy, x and y rows show the coefficient of the equation, twice the two symmetric
// entries behind it; an edited coefficient is halved into both.
void DoubledRow(Program& p, int row, std::string_view label, double& entry, double& mirror,
                Access access) {
    double coefficient = 2 * entry;
    CoefficientRow(p, row, label, coefficient, access);
    if (access == Access::Edited) {
        entry = mirror = coefficient / 2;
    }
}

// Access::Edited for the entry screen, Access::Shown for the review. The demo edition edits
// only y^2 and the known term. The rows are built top to bottom, so those below a field
// being edited are still empty while it is read.
void CoefficientScreen(Program& p, Access edit) {
    ConicMatrix& m = p.Matrix;
    const Access others = p.FullEdition ? edit : Access::Shown;
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 2, TITLE);
    if (edit == Access::Edited) {
        SetCursorVisible(p, true);
    }
    WriteAt(p, EXPONENT_COLUMN, 4, "2");
    CoefficientRow(p, 5, "Coefficiente di x  : ", m.a11, others);
    DoubledRow(p, 8, "Coefficiente di xy : ", m.a12, m.a21, others);
    WriteAt(p, EXPONENT_COLUMN, 10, "2");
    CoefficientRow(p, 11, "Coefficiente di y  : ", m.a22, edit);
    DoubledRow(p, 14, "Coefficiente di x : ", m.a13, m.a31, others);
    DoubledRow(p, 17, "Coefficiente di y : ", m.a23, m.a32, others);
    CoefficientRow(p, 20, "Termine noto : ", m.a33, edit);
}

} // namespace

void CoefficientEntry(Program& p) {
    do {
        CoefficientScreen(p, Access::Edited);
        SetCursorVisible(p, false);
    } while (!ConfirmSN(p));
}

void CoefficientReview(Program& p) {
    CoefficientScreen(p, Access::Shown);
    PauseMessage(p, 23);
}
