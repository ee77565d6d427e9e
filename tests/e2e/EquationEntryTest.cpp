#include "support/ScreenLayout.h"
#include "support/Session.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const std::vector<std::string> FULL = {"--edition=full"};

constexpr Placed TITLE{27, 2, "COEFFICIENTI DELL'EQUAZIONE"};
constexpr Placed SQUARE_OF_X{22, 4, "2"};
constexpr Placed SQUARE_OF_Y{22, 10, "2"};

TEST(EquationEntry, TheTypedEquationFillsTheCoefficientScreenAndIsAnalysed) {
    const Session full =
        RunSession("x=x²/25 + y²/16 = 1<dump:typed><Enter><dump:filled>se<dump:elements>", FULL);
    EXPECT_EQ(full.Rows("typed"), ScreenOf({TITLE,
                                            SQUARE_OF_X,
                                            {5, 5, "Coefficiente di x  :"},
                                            {1, 25, "Equazione: x²/25 + y²/16 = 1"}}));
    EXPECT_EQ(full.Rows("filled"), ScreenOf({TITLE,
                                             SQUARE_OF_X,
                                             {5, 5, "Coefficiente di x  : 0.04"},
                                             {5, 8, "Coefficiente di xy : 0"},
                                             SQUARE_OF_Y,
                                             {5, 11, "Coefficiente di y  : 0.0625"},
                                             {5, 14, "Coefficiente di x : 0"},
                                             {5, 17, "Coefficiente di y : 0"},
                                             {5, 20, "Termine noto : -1"},
                                             {28, 25, "I dati sono esatti? (S/N)"}}));
    EXPECT_EQ(full.Rows("elements")[9], "Fuoco F1:                         (3 ; 0)");
    EXPECT_EQ(full.Rows("elements")[10], "Fuoco F2:                         (-3 ; 0)");
}

TEST(EquationEntry, ARefusedEquationKeepsItsTextUnderTheReason) {
    const Session full = RunSession("x<Enter><Enter>=(x - 2)² + (y + 1)² = 9z<Enter><dump:refused>"
                                    "<Bksp><Enter><dump:filled>",
                                    FULL);
    EXPECT_EQ(full.Rows("refused"), ScreenOf({TITLE,
                                              SQUARE_OF_X,
                                              {5, 5, "Coefficiente di x  : 1"},
                                              {5, 8, "Coefficiente di xy : 2"},
                                              SQUARE_OF_Y,
                                              {5, 11, "Coefficiente di y  :"},
                                              {22, 24, "Colonna 24: variabile sconosciuta \"z\""},
                                              {1, 25, "Equazione: (x - 2)² + (y + 1)² = 9z"}}));
    EXPECT_EQ(full.Rows("filled")[4], "    Coefficiente di x  : 1");
    EXPECT_EQ(full.Rows("filled")[13], "    Coefficiente di x : -4");
    EXPECT_EQ(full.Rows("filled")[16], "    Coefficiente di y : 2");
    EXPECT_EQ(full.Rows("filled")[19], "    Termine noto : -4");
}

} // namespace
