/*
 * Follows the entry of the coefficients in the demo edition, where only y^2 and the known term are
 * asked and the others are printed as they stand. Dumps taken between two keys show the screen
 * while a field waits for input. A second conic in the same session shows which values carry over.
 */
#include "support/ScreenLayout.h"
#include "support/Session.h"

#include <gtest/gtest.h>

namespace {

constexpr Placed TITLE{27, 2, "COEFFICIENTI DELL'EQUAZIONE"};

TEST(CoefficientEntry, FirstConicStartsFromTheStartUpEquation) {
    Session session = RunSession("x<dump:entry><Enter><dump:known><Enter><dump:question>s 6");
    EXPECT_EQ(session.ExitCode, 0);
    EXPECT_EQ(session.Rows("entry"), ScreenOf({TITLE,
                                               {22, 4, "2"},
                                               {5, 5, "Coefficiente di x  : 1"},
                                               {5, 8, "Coefficiente di xy : 2"},
                                               {22, 10, "2"},
                                               {5, 11, "Coefficiente di y  :"},
                                               {25, 25, "Ultimo valore valido inserito: 0"}}));
    // The label fills columns 5 to 24, so after one blank the typing starts at 26.
    EXPECT_NE(session.Json("entry").find(R"("cursor":{"col":26,"row":11,"visible":true})"),
              std::string::npos);
    EXPECT_EQ(session.Rows("known")[10], "    Coefficiente di y  : 0");
    EXPECT_EQ(session.Rows("known")[13], "    Coefficiente di x : 3");
    EXPECT_EQ(session.Rows("known")[16], "    Coefficiente di y : 4");
    EXPECT_EQ(session.Rows("known")[19], "    Termine noto :");
    EXPECT_EQ(session.Rows("question")[24], std::string(27, ' ') + "I dati sono esatti? (S/N)");
    EXPECT_NE(session.Json("question").find(R"("visible":false)"), std::string::npos);
}

TEST(CoefficientEntry, TinyKnownTermIsStoredAsZeroAndTheNextConicKeepsTheValues) {
    // In the menu 1 reviews the coefficients and 5 starts another conic, whose first field must
    // offer the 3 typed before.
    Session session =
        RunSession("x3<Enter>0.00000000001<Enter>s 1<dump:review> 5<dump:next><Enter><Enter>s 6");
    EXPECT_EQ(session.ExitCode, 0);
    EXPECT_EQ(session.Rows("review")[10], "    Coefficiente di y  : 3");
    EXPECT_EQ(session.Rows("review")[19], "    Termine noto : 0");
    EXPECT_EQ(session.Rows("next")[24], std::string(24, ' ') + "Ultimo valore valido inserito: 3");
}

} // namespace
