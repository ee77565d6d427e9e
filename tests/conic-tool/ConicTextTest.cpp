#include "conic/ConicText.h"

#include <gtest/gtest.h>

namespace {

TEST(EquationText, LeavesOutZeroTermsAndFactorsOfOne) {
    struct EquationCase {
        Coefficients Terms;
        const char* Text;
    };
    const EquationCase cases[] = {
        {{1, 2, 0, 3, 4, 0}, "x² + 2xy + 3x + 4y = 0"},
        {{-1, 0, -1, 0, 0, 2}, "-x² - y² + 2 = 0"},
        {{0, -1, 0, 0, 1, 0}, "-xy + y = 0"},
        {{0, 0, 0, 0, 0, -2.5}, "-2.5 = 0"},
        {{0, 0, 0, 0, 0, 1}, "1 = 0"},
        {{0, 0, 0, 0, 0, 0}, "0 = 0"},
        {{1e20, 0, 0.5, 0, 0, -1}, "1.0000000000E+20x² + 0.5y² - 1 = 0"},
    };
    for (const EquationCase& c : cases) {
        EXPECT_EQ(EquationText(c.Terms), c.Text);
    }
}

TEST(ConicReportText, SaysOfEveryKindWithoutFociThatItHasNone) {
    const Coefficients withoutFoci[] = {
        {1, 0, 1, 0, 0, 1},  {1, 0, 1, 0, 0, 0}, {1, -2, 1, 0, 0, 0}, {1, 0, 0, 0, 0, -1},
        {1, 0, -1, 0, 0, 0}, {0, 0, 0, 1, 1, 0}, {0, 0, 0, 0, 0, 1},  {0, 0, 0, 0, 0, 0},
    };
    for (const Coefficients& terms : withoutFoci) {
        const std::string text = ConicReportText(terms, AnalyseMatrix(MatrixOf(terms)));
        EXPECT_NE(text.find("non ha fuochi"), std::string::npos) << text;
        EXPECT_EQ(text.find("Fuoco"), std::string::npos) << text;
    }
}

TEST(ConicReportText, ListsTheHyperbolasAsymptotesAndTellsAnEquilateralOne) {
    const Coefficients terms{0, 2, 0, 0, 0, -2};
    const std::string text = ConicReportText(terms, AnalyseMatrix(MatrixOf(terms)));
    EXPECT_NE(text.find("Conica: IPERBOLE\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Asintoto: y = 0\nAsintoto: x = 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Equazione ridotta: X²/2 - Y²/2 = 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Angolo dell'asse trasverso con x: 45°\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Questa è un'iperbole equilatera: a = b.\n"), std::string::npos) << text;
}

} // namespace
