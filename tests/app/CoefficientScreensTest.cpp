#include "app/CoefficientScreens.h"

#include "support/ScreenLayout.h"
#include "support/TestPc.h"

#include <gtest/gtest.h>

namespace {

constexpr Placed TITLE{27, 2, "COEFFICIENTI DELL'EQUAZIONE"};
constexpr Placed SQUARE_OF_X{22, 4, "2"};
constexpr Placed SQUARE_OF_Y{22, 10, "2"};

TEST(CoefficientEntry, WaitsAtTheY2FieldWithTheRowsBelowStillEmpty) {
    TestPc pc;
    EXPECT_THROW(CoefficientEntry(pc.P), ScriptExhausted);
    EXPECT_EQ(ScreenRows(pc), ScreenOf({TITLE,
                                        SQUARE_OF_X,
                                        {5, 5, "Coefficiente di x  : 1"},
                                        {5, 8, "Coefficiente di xy : 2"},
                                        SQUARE_OF_Y,
                                        {5, 11, "Coefficiente di y  :"},
                                        {25, 25, "Ultimo valore valido inserito: 0"}}));
    EXPECT_EQ(pc.Pc.Con.CursorColumn(), 26);
    EXPECT_EQ(pc.Pc.Con.CursorRow(), 11);
    EXPECT_TRUE(pc.Pc.Con.CursorVisible());
}

TEST(CoefficientEntry, EmptyEntriesKeepBothValuesAndTheQuestionFollows) {
    TestPc pc("<Enter><Enter>");
    pc.P.Matrix.a22 = -2.50;
    EXPECT_THROW(CoefficientEntry(pc.P), ScriptExhausted);
    EXPECT_EQ(ScreenRows(pc), ScreenOf({TITLE,
                                        SQUARE_OF_X,
                                        {5, 5, "Coefficiente di x  : 1"},
                                        {5, 8, "Coefficiente di xy : 2"},
                                        SQUARE_OF_Y,
                                        {5, 11, "Coefficiente di y  : -2.5"},
                                        {5, 14, "Coefficiente di x : 3"},
                                        {5, 17, "Coefficiente di y : 4"},
                                        {5, 20, "Termine noto : 0"},
                                        {28, 25, "I dati sono esatti? (S/N)"}}));
    EXPECT_FALSE(pc.Pc.Con.CursorVisible());
    EXPECT_EQ(pc.P.Matrix.a22, -2.5);
    EXPECT_EQ(pc.P.Matrix.a33, 0);
}

TEST(CoefficientEntry, AnsweringNRedrawsWithTheNewValuesAsTheOnesToKeep) {
    TestPc pc("3<Enter>7<Enter>n");
    EXPECT_THROW(CoefficientEntry(pc.P), ScriptExhausted);
    EXPECT_EQ(pc.P.Matrix.a22, 3);
    EXPECT_EQ(pc.P.Matrix.a33, 7);
    EXPECT_EQ(pc.Row(11), "    Coefficiente di y  :");
    EXPECT_EQ(pc.Row(14), "");
    EXPECT_EQ(pc.Row(20), "");
    EXPECT_EQ(pc.Row(25), std::string(24, ' ') + "Ultimo valore valido inserito: 3");
}

TEST(CoefficientEntry, ReturnsOnConfirmationWithOnlyTheTwoFreeEntriesChanged) {
    TestPc pc("3<Enter>7<Enter>n<Enter>-1<Enter>s");
    CoefficientEntry(pc.P);
    ConicMatrix expected;
    expected.a22 = 3;
    expected.a33 = -1;
    const ConicMatrix& m = pc.P.Matrix;
    EXPECT_EQ((std::array{m.a11, m.a12, m.a13, m.a21, m.a22, m.a23, m.a31, m.a32, m.a33}),
              (std::array{expected.a11, expected.a12, expected.a13, expected.a21, expected.a22,
                          expected.a23, expected.a31, expected.a32, expected.a33}));
}

TEST(CoefficientReview, ShowsEveryValueAndLeavesTheCursorAsItFindsIt) {
    for (bool visible : {false, true}) {
        TestPc pc("x");
        pc.P.Matrix.a22 = 1e13;
        pc.P.Matrix.a33 = -0.125;
        pc.Pc.Con.SetCursorShape(visible ? 6 : 0x20, visible ? 7 : 0);
        CoefficientReview(pc.P);
        EXPECT_EQ(ScreenRows(pc), ScreenOf({TITLE,
                                            SQUARE_OF_X,
                                            {5, 5, "Coefficiente di x  : 1"},
                                            {5, 8, "Coefficiente di xy : 2"},
                                            SQUARE_OF_Y,
                                            {5, 11, "Coefficiente di y  :  1.0000000000E+13"},
                                            {5, 14, "Coefficiente di x : 3"},
                                            {5, 17, "Coefficiente di y : 4"},
                                            {5, 20, "Termine noto : -0.125"},
                                            {26, 23, "PER CONTINUARE, PREMI UN TASTO"}}));
        EXPECT_EQ(pc.Pc.Con.CursorVisible(), visible);
    }
}

} // namespace
