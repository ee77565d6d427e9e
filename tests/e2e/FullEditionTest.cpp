#include "support/ScreenLayout.h"
#include "support/Session.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

const std::vector<std::string> FULL = {"--edition=full"};

TEST(FullEdition, CreditsNameTheEdition) {
    const Session full = RunSession("<dump:credits>", FULL);
    EXPECT_EQ(full.Rows("credits")[10],
              "║                     vers. \"completa\" (1996) by Quillfen                      ║");
    const Session demo = RunSession("<dump:credits>", {"--edition=demo"});
    EXPECT_EQ(demo.Rows("credits")[10],
              "║                       vers. \"demo\" (1996) by Quillfen                        ║");
}

// The same keys in both editions: a comma is a decimal point in the coefficients, the region
// dialogs and ASPECT of the full edition, and an invalid text in the demo's.
TEST(FullEdition, EveryNumberFieldReadsADecimalComma) {
    const std::string keys = "x2,5<Enter><dump:x2>"
                             "<Enter><Enter><Enter><Enter>-0,25e2<Enter>s "
                             "1<dump:review>x"
                             "20,5<Enter><Enter><Enter>n<dump:centre><Enter><Enter><Enter>s<Esc>"
                             "431,5<Enter>43<dump:aspect><Enter>6";
    const Session full = RunSession(keys, FULL);
    EXPECT_EQ(full.ExitCode, 0);
    EXPECT_EQ(full.Rows("review")[4], "    Coefficiente di x  : 2.5");
    EXPECT_EQ(full.Rows("review")[19], "    Termine noto : -25");
    EXPECT_EQ(full.Rows("centre")[24], std::string(23, ' ') + "Ultimo valore valido inserito: 0.5");
    EXPECT_EQ(full.Rows("aspect")[19], "Valore attuale di \"ASPECT\" : 1.5");

    const Session demo = RunSession(keys);
    // The demo's first field is y^2: the comma text is erased and the field asked again.
    EXPECT_EQ(demo.Rows("x2")[10], "    Coefficiente di y  :");
    EXPECT_EQ(demo.Rows("x2")[24], std::string(24, ' ') + "Ultimo valore valido inserito: 0");
}

} // namespace
