#include "conic/ExactPlane.h"

#include "conic/ElementTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(ExactLineText, WritesALineAsAStudentDoes) {
    const struct {
        SurdLine Line;
        const char* Text;
    } cases[] = {
        {{true, RationalSurd(0), RationalSurd(3)}, "x = 3"},
        {{true, RationalSurd(0), Surd{1, -4, 3}}, "x = 1 - 4√3"},
        {{false, RationalSurd(0), RationalSurd(Rational(-7, 4))}, "y = -7/4"},
        {{false, RationalSurd(2), Surd{-1, 1, 5}}, "y = 2x - 1 + √5"},
        {{false, RationalSurd(1), RationalSurd(0)}, "y = x"},
        {{false, RationalSurd(-1), RationalSurd(Rational(-1, 2))}, "y = -x - 1/2"},
        {{false, RationalSurd(Rational(1, 2)), RationalSurd(3)}, "y = 1/2·x + 3"},
        {{false, Surd{0, 1, 5}, RationalSurd(0)}, "y = √5·x"},
        {{false, Surd{1, 1, 2}, RationalSurd(-3)}, "y = (1 + √2)·x - 3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExactLineText(c.Line), c.Text);
    }
}

TEST(FittedToColumns, PutsTheDecimalOfAWideValueOnALineOfItsOwn) {
    const std::vector<ElementLine> lines{
        {"Fuoco F1:", "(√42/7 ; -√42/7) ≈ (0.92582009977 ; -0.9258200998)"},
        {"Fuoco F2:", "(4 ; 2)"},
        {"Direttrice:", "y = 0.5*x+1.359375 and no exact value beside it at all"},
    };
    const std::vector<ElementLine> fitted{
        {"Fuoco F1:", "(√42/7 ; -√42/7)"},
        {"", "≈ (0.92582009977 ; -0.9258200998)"},
        {"Fuoco F2:", "(4 ; 2)"},
        {"Direttrice:", "y = 0.5*x+1.359375 and no exact value beside it at all"},
    };
    EXPECT_EQ(FittedToColumns(lines, 46), fitted);
    // 46 characters, the multi-byte ones counted once: it fits.
    const std::vector<ElementLine> exact{{"c =", "√5/3 ≈ 0.7453559925" + std::string(27, ' ')}};
    EXPECT_EQ(CharacterCount(exact[0].Value), 46u);
    EXPECT_EQ(FittedToColumns(exact, 46), exact);
}

} // namespace
