#include "platform/Cp437.h"
#include "support/ScreenLayout.h"
#include "support/Session.h"
#include "textui/TextScreen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const std::vector<std::string> FULL = {"--edition=full"};

// The full edition's start-up conic confirmed, then "DETERMINARE LA CONICA" and its F.
const std::string TO_PENCIL = "x<Enter><Enter><Enter><Enter><Enter><Enter>s 9F";

// y = k·x² - 2x - k + 1: C1 = -2x - y + 1, C2 = x² - 1.
const std::string GENERATORS = "<Enter><Enter><Enter>-2<Enter>-1<Enter>1<Enter>"
                               "1<Enter><Enter><Enter><Enter><Enter>-1<Enter>";

Placed Centred(int row, std::string_view text) {
    return {CentreColumn(Cp437(text)), row, text};
}

TEST(PencilScreens, ThePencilsPageListsItsBasePointsAndMembersThenTheConditions) {
    const Session run = RunSession(TO_PENCIL + GENERATORS + "<dump:page>", FULL);
    EXPECT_EQ(run.Rows("page"),
              ScreenOf({Centred(1, "FASCIO DI CONICHE"),
                        {3, 3, "C1 + k·C2 = 0:"},
                        {3, 4, "  kx² - 2x - y + (1 - k) = 0"},
                        {3, 5, "Punti base: (-1 ; 3), (1 ; -1)"},
                        {3, 6, "Coniche degeneri (det = -1/4·k = 0):"},
                        {3, 7, "  k = 0: y = -2*x+1"},
                        {3, 8, "  k = ∞: x = -1, x = 1"},
                        {3, 9, "Parabole: tutte le coniche del fascio sono parabole"},
                        {3, 10, "Circonferenze: nessuna"},
                        {3, 11, "Iperboli equilatere: nessuna"},
                        {5, 19, "1   passante per un punto"},
                        {5, 20, "2   tangente a una retta"},
                        {5, 21, "3   con un vertice / centro su una retta"},
                        {3, 23, "ESC   tornare alle condizioni"}}));
}

TEST(PencilScreens, TheTangentMemberIsListedAndStudiedAsTheProgramsConic) {
    const Session run = RunSession(TO_PENCIL + GENERATORS + "2" +
                                       "2<Enter>1<Enter>1<Enter><dump:members>1<dump:studied>",
                                   FULL);
    EXPECT_EQ(
        run.Rows("members"),
        ScreenOf(
            {Centred(1, "FASCIO DI CONICHE"),
             {3, 3, "Coniche del fascio tangenti alla retta 2x + y + 1 = 0:"},
             {3, 6, "1   k = 2:  2x² - 2x - y - 1 = 0"},
             Centred(24,
                     "Premi il numero della conica da studiare, un altro tasto per il fascio")}));
    const std::vector<std::string> studied = run.Rows("studied");
    EXPECT_EQ(studied[1], std::string(26, ' ') + "COEFFICIENTI DELL'EQUAZIONE");
    EXPECT_EQ(studied[4], "    Coefficiente di x  : 2");
    EXPECT_EQ(studied[19], "    Termine noto : -1");
}

TEST(PencilScreens, AGeneratorWithEveryCoefficientZeroIsAskedAgain) {
    const Session run =
        RunSession(TO_PENCIL + "<Enter><Enter><Enter><Enter><Enter><Enter><dump:refused>", FULL);
    EXPECT_EQ(
        run.Rows("refused")[22],
        std::string(CentreColumn(Cp437("Una conica ha almeno un coefficiente diverso da 0.")) - 1,
                    ' ') +
            "Una conica ha almeno un coefficiente diverso da 0.");
}

} // namespace
