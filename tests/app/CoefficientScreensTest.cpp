/*
 * Drives the coefficient entry and review screens with scripted keys and checks screen, cursor and
 * matrix. Without FullEdition only the y^2 coefficient and the constant term can be edited; with
 * it all six rows are, from top to bottom. After the last field a question follows: "s" makes
 * CoefficientEntry return, "n" starts again with the values just typed. Tests that stop halfway
 * let the script run out and examine the state at the throw. The matrix holds half of the xy, x
 * and y coefficients, while the screens show them whole.
 */
#include "app/CoefficientScreens.h"

#include "support/ScreenLayout.h"
#include "support/TestPc.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

constexpr Placed TITLE{27, 2, "COEFFICIENTI DELL'EQUAZIONE"};
// The exponents sit on the row above their label, just right of the letter: the x of row 5 is in
// column 21, so its 2 goes in column 22 of row 4.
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
    // The label ends in column 24 and a blank follows, so typing starts in column 26, where a
    // finished value is also shown.
    EXPECT_EQ(pc.Pc.Con.CursorColumn(), 26);
    EXPECT_EQ(pc.Pc.Con.CursorRow(), 11);
    EXPECT_TRUE(pc.Pc.Con.CursorVisible());
}

TEST(CoefficientEntry, EmptyEntriesKeepBothValuesAndTheQuestionFollows) {
    TestPc pc("<Enter><Enter>");
    // A value unlike the default 0 shows that Enter keeps what the matrix holds, not a fixed
    // default.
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
    // Typed values are in the matrix before the question is answered. "n" does not undo them: the
    // second round offers 3, and the rows below the first field are cleared.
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
    // The second round keeps 3 with a bare Enter, replaces 7 with -1 and is confirmed, so no
    // exception is expected. All nine entries are compared, which would reveal a change to a fixed
    // coefficient.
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

// The full edition: every row edited, top to bottom.
struct FullEditionPc : TestPc {
    // The flag is set in the constructor, before a test can call a screen that depends on it.
    explicit FullEditionPc(std::string_view keys) : TestPc(keys) { P.FullEdition = true; }
};

TEST(FullEditionCoefficientEntry, WaitsAtTheX2FieldWithEveryRowBelowStillEmpty) {
    FullEditionPc pc("");
    EXPECT_THROW(CoefficientEntry(pc.P), ScriptExhausted);
    EXPECT_EQ(ScreenRows(pc), ScreenOf({TITLE,
                                        SQUARE_OF_X,
                                        {5, 5, "Coefficiente di x  :"},
                                        {25, 25, "Ultimo valore valido inserito: 1"}}));
    EXPECT_EQ(pc.Pc.Con.CursorColumn(), 26);
    EXPECT_EQ(pc.Pc.Con.CursorRow(), 5);
}

TEST(FullEditionCoefficientEntry, EachRowShowsTheCoefficientToKeepWhileItIsEdited) {
    // Row being edited, keys typed before it, the value row 25 offers.
    const std::tuple<int, const char*, const char*> cases[] = {
        {8, "<Enter>", "2"},
        {11, "<Enter><Enter>", "0"},
        {14, "<Enter><Enter><Enter>", "3"},
        {17, "<Enter><Enter><Enter><Enter>", "4"},
        {20, "<Enter><Enter><Enter><Enter><Enter>", "0"},
    };
    for (const auto& [row, keys, kept] : cases) {
        FullEditionPc pc(keys);
        EXPECT_THROW(CoefficientEntry(pc.P), ScriptExhausted);
        EXPECT_EQ(pc.Pc.Con.CursorRow(), row) << keys;
        EXPECT_EQ(pc.Row(25), std::string(24, ' ') + "Ultimo valore valido inserito: " + kept)
            << keys;
        // Row 25 is left out because it carries the value to keep.
        for (int below = row + 1; below <= 24; ++below) {
            EXPECT_EQ(pc.Row(below), "") << keys << " row " << below;
        }
    }
}

TEST(FullEditionCoefficientEntry, SixTypedCoefficientsFillTheSymmetricMatrix) {
    FullEditionPc pc("2<Enter>-3<Enter>4<Enter>5<Enter>0.5<Enter>-7<Enter>s");
    CoefficientEntry(pc.P);
    const ConicMatrix& m = pc.P.Matrix;
    // The mixed and linear coefficients are split over two symmetric entries: -3 becomes -1.5 in
    // a12 and a21, 5 becomes 2.5 in a13 and a31, and 0.5 becomes 0.25 in a23 and a32. The squares
    // and the constant term are stored whole.
    EXPECT_EQ((std::array{m.a11, m.a12, m.a13, m.a21, m.a22, m.a23, m.a31, m.a32, m.a33}),
              (std::array{2.0, -1.5, 2.5, -1.5, 4.0, 0.25, 2.5, 0.25, -7.0}));
    EXPECT_EQ(ScreenRows(pc), ScreenOf({TITLE,
                                        SQUARE_OF_X,
                                        {5, 5, "Coefficiente di x  : 2"},
                                        {5, 8, "Coefficiente di xy : -3"},
                                        SQUARE_OF_Y,
                                        {5, 11, "Coefficiente di y  : 4"},
                                        {5, 14, "Coefficiente di x : 5"},
                                        {5, 17, "Coefficiente di y : 0.5"},
                                        {5, 20, "Termine noto : -7"},
                                        {28, 25, "I dati sono esatti? (S/N)"}}));
}

TEST(FullEditionCoefficientEntry, AnsweringNOffersTheTypedCoefficientsAndEnterKeepsThem) {
    // Six bare Enters go through the second round. If the halved entries were offered or stored
    // again without doubling, xy would show -1.5 and a12 would shrink at each pass.
    FullEditionPc pc("2<Enter>-3<Enter>4<Enter>5<Enter>0.5<Enter>-7<Enter>n"
                     "<Enter><Enter><Enter><Enter><Enter><Enter>");
    EXPECT_THROW(CoefficientEntry(pc.P), ScriptExhausted);
    EXPECT_EQ(pc.Row(8), "    Coefficiente di xy : -3");
    EXPECT_EQ(pc.Row(14), "    Coefficiente di x : 5");
    EXPECT_EQ(pc.Row(17), "    Coefficiente di y : 0.5");
    EXPECT_EQ(pc.Row(20), "    Termine noto : -7");
    EXPECT_EQ(pc.P.Matrix.a12, -1.5);
    EXPECT_EQ(pc.P.Matrix.a23, 0.25);
}

TEST(FullEditionCoefficientEntry, TheToleranceAppliesToTheTypedCoefficientBeforeHalving) {
    // A coefficient below 1e-10 in size counts as 0. Exactly 1e-10 is kept and stored as 0.5e-10;
    // testing the half instead would wrongly clear it. The last case shows that a comma is
    // accepted as the decimal separator.
    const std::pair<const char*, double> cases[] = {
        {"0.00000000001", 0},
        {"-0.00000000009", 0},
        {"0.0000000001", 0.5e-10},
        {"2,5", 1.25},
    };
    for (const auto& [typed, half] : cases) {
        // The first Enter keeps x^2, the next ends the typed xy, and four more pass the remaining
        // rows before "s".
        FullEditionPc pc("<Enter>" + std::string(typed) + "<Enter><Enter><Enter><Enter><Enter>s");
        CoefficientEntry(pc.P);
        EXPECT_EQ(pc.P.Matrix.a12, half) << typed;
        EXPECT_EQ(pc.P.Matrix.a21, half) << typed;
    }
}

TEST(FullEditionCoefficientEntry, AnInvalidTextIsErasedAndAskedAgain) {
    // Mixed or repeated separators make the text invalid. Neither Enter moves on to the xy row,
    // and a11 keeps its earlier value of 1.
    FullEditionPc pc("1,5.2<Enter>1,,5<Enter>");
    EXPECT_THROW(CoefficientEntry(pc.P), ScriptExhausted);
    EXPECT_EQ(pc.Row(5), "    Coefficiente di x  :");
    EXPECT_EQ(pc.Pc.Con.CursorRow(), 5);
    EXPECT_EQ(pc.P.Matrix.a11, 1);
}

TEST(FullEditionCoefficientEntry, TheReviewShowsTheSixTypedCoefficients) {
    // "s" confirms the entry, and the "x" after it closes the review, which reads from the same
    // script.
    FullEditionPc pc("2<Enter>-3<Enter>4<Enter>5<Enter>0,5<Enter>-7<Enter>sx");
    CoefficientEntry(pc.P);
    CoefficientReview(pc.P);
    EXPECT_EQ(ScreenRows(pc), ScreenOf({TITLE,
                                        SQUARE_OF_X,
                                        {5, 5, "Coefficiente di x  : 2"},
                                        {5, 8, "Coefficiente di xy : -3"},
                                        SQUARE_OF_Y,
                                        {5, 11, "Coefficiente di y  : 4"},
                                        {5, 14, "Coefficiente di x : 5"},
                                        {5, 17, "Coefficiente di y : 0.5"},
                                        {5, 20, "Termine noto : -7"},
                                        {26, 23, "PER CONTINUARE, PREMI UN TASTO"}}));
}

} // namespace
