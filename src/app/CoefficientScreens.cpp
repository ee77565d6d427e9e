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

void ShownRow(Program& p, int row, std::string_view label, double value) {
    CoefficientRow(p, row, label, value, Access::Shown);
}

// Access::Edited for the entry screen, Access::Shown for the review. The rows are built
// top to bottom, so those below a field being edited are still empty while it is read.
void CoefficientScreen(Program& p, Access edit) {
    ConicMatrix& m = p.Matrix;
    p.Pc.Con.ClearScreen();
    WriteCentred(p, 2, TITLE);
    if (edit == Access::Edited) {
        SetCursorVisible(p, true);
    }
    WriteAt(p, EXPONENT_COLUMN, 4, "2");
    ShownRow(p, 5, "Coefficiente di x  : ", m.a11);
    ShownRow(p, 8, "Coefficiente di xy : ", 2 * m.a12);
    WriteAt(p, EXPONENT_COLUMN, 10, "2");
    CoefficientRow(p, 11, "Coefficiente di y  : ", m.a22, edit);
    ShownRow(p, 14, "Coefficiente di x : ", 2 * m.a13);
    ShownRow(p, 17, "Coefficiente di y : ", 2 * m.a23);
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
