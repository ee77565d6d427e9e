#include "app/CoefficientScreens.h"
#include "support/ScreenLayout.h"
#include "support/TestPc.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr Placed TITLE{27, 2, "COEFFICIENTI DELL'EQUAZIONE"};
constexpr Placed SQUARE_OF_X{22, 4, "2"};
constexpr Placed SQUARE_OF_Y{22, 10, "2"};

struct FullEditionPc : TestPc {
    explicit FullEditionPc(std::string_view keys) : TestPc(keys) { P.FullEdition = true; }
};

TEST(EquationEntry, EqualsOpensTheEquationLineOnRow25) {
    FullEditionPc pc("=");
    EXPECT_THROW(CoefficientEntry(pc.P), ScriptExhausted);
    EXPECT_EQ(
        ScreenRows(pc),
        ScreenOf({TITLE, SQUARE_OF_X, {5, 5, "Coefficiente di x  :"}, {1, 25, "Equazione:"}}));
    EXPECT_EQ(pc.Pc.Con.CursorColumn(), 12);
    EXPECT_EQ(pc.Pc.Con.CursorRow(), 25);
}

TEST(EquationEntry, AnAcceptedEquationFillsTheSixRowsAndTheQuestionFollows) {
    FullEditionPc pc("=x²/25 + y²/16 = 1<Enter>");
    EXPECT_THROW(CoefficientEntry(pc.P), ScriptExhausted);
    EXPECT_EQ(ScreenRows(pc), ScreenOf({TITLE,
                                        SQUARE_OF_X,
                                        {5, 5, "Coefficiente di x  : 0.04"},
                                        {5, 8, "Coefficiente di xy : 0"},
                                        SQUARE_OF_Y,
                                        {5, 11, "Coefficiente di y  : 0.0625"},
                                        {5, 14, "Coefficiente di x : 0"},
                                        {5, 17, "Coefficiente di y : 0"},
                                        {5, 20, "Termine noto : -1"},
                                        {28, 25, "I dati sono esatti? (S/N)"}}));
    EXPECT_FALSE(pc.Pc.Con.CursorVisible());
}

TEST(EquationEntry, ARefusedEquationShowsWhyAndStaysToBeCorrected) {
    FullEditionPc pc("<Enter>=x^3 + y = 0<Enter>");
    EXPECT_THROW(CoefficientEntry(pc.P), ScriptExhausted);
    EXPECT_EQ(ScreenRows(pc), ScreenOf({TITLE,
                                        SQUARE_OF_X,
                                        {5, 5, "Coefficiente di x  : 1"},
                                        {5, 8, "Coefficiente di xy :"},
                                        {23, 24, "Colonna 2: grado 3: non è una conica"},
                                        {1, 25, "Equazione: x^3 + y = 0"}}));
    EXPECT_EQ(pc.Pc.Con.CursorColumn(), 23);
    EXPECT_EQ(pc.Pc.Con.CursorRow(), 25);
}

TEST(EquationEntry, TheCorrectedEquationIsTakenExactly) {
    FullEditionPc pc("=x + z = 1<Enter><Bksp><Bksp><Bksp><Bksp><Bksp>y)(x - y) = 4<Enter>"
                     "<Bksp><Bksp><Bksp><Bksp><Bksp><Bksp><Bksp><Bksp><Bksp><Bksp><Bksp><Bksp>"
                     "<Bksp><Bksp><Bksp><Bksp><Bksp><Bksp>(x + y)(x - y) = 4<Enter>s");
    CoefficientEntry(pc.P);
    ASSERT_TRUE(pc.P.Exact);
    EXPECT_EQ(*pc.P.Exact, (ExactTerms{1, 0, -1, 0, 0, -4}));
    const ConicMatrix& m = pc.P.Matrix;
    EXPECT_EQ((std::array{m.a11, m.a12, m.a13, m.a22, m.a23, m.a33}),
              (std::array{1.0, 0.0, 0.0, -1.0, 0.0, -4.0}));
}

TEST(EquationEntry, TheExactCoefficientsKeepTheTypedFractions) {
    FullEditionPc pc("<Enter><Enter>=y = x²/3 - 2,5x + 1e-11<Enter>s");
    CoefficientEntry(pc.P);
    ASSERT_TRUE(pc.P.Exact);
    // The coefficient screen's tolerance: below 1e-10 in magnitude, 0.
    EXPECT_EQ(*pc.P.Exact, (ExactTerms{Rational(-1, 3), 0, 0, Rational(5, 2), 1, 0}));
    EXPECT_EQ(pc.P.Matrix.a11, -1.0 / 3);
    EXPECT_EQ(pc.P.Matrix.a13, 1.25);
    EXPECT_EQ(pc.P.Matrix.a23, 0.5);
}

TEST(EquationEntry, EscOnTheEmptyLineGoesBackToTheFirstRow) {
    for (const char* keys : {"<Enter>=<Esc>", "=x²<Esc><Esc>", "=x^3<Enter><Esc><Esc>"}) {
        FullEditionPc pc(keys);
        EXPECT_THROW(CoefficientEntry(pc.P), ScriptExhausted);
        EXPECT_EQ(ScreenRows(pc), ScreenOf({TITLE,
                                            SQUARE_OF_X,
                                            {5, 5, "Coefficiente di x  :"},
                                            {25, 25, "Ultimo valore valido inserito: 1"}}))
            << keys;
        EXPECT_FALSE(pc.P.Exact) << keys;
    }
}

TEST(EquationEntry, TheExactCoefficientsFollowARowChangedAfterwards) {
    const std::string equation = "=x² + y² = 4<Enter>n";
    FullEditionPc kept(equation + "<Enter><Enter><Enter><Enter><Enter><Enter>s");
    CoefficientEntry(kept.P);
    EXPECT_TRUE(kept.P.Exact);
    FullEditionPc changed(equation + "<Enter><Enter><Enter><Enter><Enter>-5<Enter>s");
    CoefficientEntry(changed.P);
    ASSERT_TRUE(changed.P.Exact);
    EXPECT_EQ((*changed.P.Exact)[5], -5);
    EXPECT_EQ((*changed.P.Exact)[0], 1);
    EXPECT_EQ(changed.P.Matrix.a33, -5);
}

TEST(EquationEntry, TheDemoEditionTakesEqualsAsAnyInvalidText) {
    TestPc pc("=<Enter>");
    EXPECT_THROW(CoefficientEntry(pc.P), ScriptExhausted);
    EXPECT_EQ(ScreenRows(pc), ScreenOf({TITLE,
                                        SQUARE_OF_X,
                                        {5, 5, "Coefficiente di x  : 1"},
                                        {5, 8, "Coefficiente di xy : 2"},
                                        SQUARE_OF_Y,
                                        {5, 11, "Coefficiente di y  :"},
                                        {25, 25, "Ultimo valore valido inserito: 0"}}));
    EXPECT_FALSE(pc.P.Exact);
}

} // namespace
