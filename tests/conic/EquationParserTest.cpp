#include "conic/EquationParser.h"

#include <gtest/gtest.h>

namespace {

std::string TermsText(const ExactTerms& terms) {
    std::string text;
    for (const Rational& term : terms) {
        text += (text.empty() ? "" : ", ") + RationalText(term);
    }
    return text;
}

TEST(ParseEquation, GivesTheCoefficientsOfLeftSideMinusRightSideAsTheTermsStand) {
    const struct {
        const char* Equation;
        const char* Terms; // x², xy, y², x, y, 1
    } cases[] = {
        {"x²/25 + y²/16 = 1", "1/25, 0, 1/16, 0, 0, -1"},
        {"y = x² - 2x + 3", "-1, 0, 0, 2, 1, -3"},
        {"(x - 2)² + (y + 1)² = 9", "1, 0, 1, -4, 2, -4"},
        {"xy = 1", "0, 1, 0, 0, 0, -1"},
        {"2,5x² + 2,5y² = 10", "5/2, 0, 5/2, 0, 0, -10"},
        {"(x + y)(x - y) = 4", "1, 0, -1, 0, 0, -4"},
        // No "=": "= 0" is meant; blanks anywhere, or none.
        {"x^2+y^2-1", "1, 0, 1, 0, 0, -1"},
        {"  x ^ 2 -  y  ", "1, 0, 0, 0, -1, 0"},
        // Numbers in the program's syntax, with either mark.
        {"0.5x + 1e-2y = 1.25E+1", "0, 0, 0, 1/2, 1/100, -25/2"},
        {".5x = 7.", "0, 0, 0, 1/2, 0, -7"},
        {"1/4 x² = y", "1/4, 0, 0, 0, -1, 0"},
        // Products: implicit, "·" and "*", beside parentheses.
        {"4xy + 2(x - 1) = 0", "0, 4, 0, 2, 0, -2"},
        {"(x + 1)(y - 2) = 0", "0, 1, 0, -2, 1, -2"},
        {"x(x + 1) = y(2)", "1, 0, 0, 1, -2, 0"},
        {"3·x·y = 2*x*y", "0, 1, 0, 0, 0, 0"},
        {"2 x y", "0, 2, 0, 0, 0, 0"},
        // Fractions of parentheses, nested parentheses, squares of polynomials.
        {"(x - 1)²/4 - (y + 2)^2/9 = 1", "1/4, 0, -1/9, -1/2, -4/9, -43/36"},
        {"((x + 1)·(2 - (y - 3)))", "0, -1, 0, 5, -1, 5"},
        {"(x + y + 1)²", "1, 2, 1, 2, 2, 1"},
        {"(2(x - 1))²", "4, 0, 0, -8, 0, 4"},
        {"x/2/3 = 1", "0, 0, 0, 1/6, 0, -1"},
        {"(x²)/(1/2)", "2, 0, 0, 0, 0, 0"},
        // A unary sign at the start of each side, inside parentheses, after "·" and "/".
        {"-x² = -(y - 1)", "-1, 0, 0, 0, 1, -1"},
        {"+x = 2·-y", "0, 0, 0, 1, 2, 0"},
        {"x/-2 = 1", "0, 0, 0, -1/2, 0, -1"},
        {"-2² = x", "0, 0, 0, -1, 0, -4"},
        // Powers of numbers and of degree 0 or 1.
        {"2³x = x^1 + y⁰", "0, 0, 0, 7, 0, -1"},
        {"x¹y¹", "0, 1, 0, 0, 0, 0"},
        // Terms of degree 3 that cancel before any product: still only degree 2 typed.
        {"X² + Y² = 4", "1, 0, 1, 0, 0, -4"},
        // Lines and constants are equations too; the analysis names them.
        {"x + y = 1", "0, 0, 0, 1, 1, -1"},
        {"1 = 1", "0, 0, 0, 0, 0, 0"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseEquation(c.Equation);
        ASSERT_TRUE(std::holds_alternative<ExactTerms>(parsed))
            << c.Equation << ": " << EquationRefusalText(std::get<EquationRefusal>(parsed));
        EXPECT_EQ(TermsText(std::get<ExactTerms>(parsed)), c.Terms) << c.Equation;
    }
}

TEST(ParseEquation, RefusesWithTheColumnAndTheReason) {
    const struct {
        const char* Equation;
        int Column;
        const char* Reason;
    } cases[] = {
        {"x³ + y = 0", 2, "grado 3: non è una conica"},
        {"x²y = 1", 3, "grado 3: non è una conica"},
        {"x*x*x", 4, "grado 3: non è una conica"},
        {"(x + 1)^2 (y - 1)", 11, "grado 3: non è una conica"},
        {"(x² + y)²", 9, "grado 4: non è una conica"},
        {"x¹² = 1", 2, "grado 12: non è una conica"},
        {"x + z = 1", 5, "variabile sconosciuta \"z\""},
        {"2 sin x", 3, "variabile sconosciuta \"s\""},
        {"x² € 1", 4, "carattere non ammesso \"€\""},
        {"x # 1", 3, "carattere non ammesso \"#\""},
        {"x +", 3, "manca un termine dopo \"+\""},
        {"x + = 1", 3, "manca un termine dopo \"+\""},
        {"x - -2", 3, "manca un termine dopo \"-\""},
        {"--x", 1, "manca un termine dopo \"-\""},
        {"x·", 2, "manca un termine dopo \"·\""},
        {"() = 1", 1, "manca un termine dopo \"(\""},
        {"*x = 1", 1, "manca un termine prima di \"*\""},
        {"1/x = y", 2, "divisione per un'espressione con x o y"},
        {"y = 1/(x + 1)", 6, "divisione per un'espressione con x o y"},
        {"x/(2 - 2)", 2, "divisione per zero"},
        {"x = 1 = 2", 7, "più di un \"=\""},
        {"= 1", 1, "manca il primo membro"},
        {"x² + y² =", 9, "manca il secondo membro"},
        {"   ", 4, "equazione vuota"},
        {"(x + 1 = 2", 1, "parentesi \"(\" senza \")\""},
        {"x + 1) = 2", 6, "parentesi \")\" senza \"(\""},
        {"x 2", 3, "manca un operatore prima di \"2\""},
        {"(x + 1)2", 8, "manca un operatore prima di \"2\""},
        {"1,5.5x", 4, "manca un operatore prima di \".5\""},
        {"x^", 2, "manca l'esponente dopo \"^\""},
        {"x^y", 2, "manca l'esponente dopo \"^\""},
        {"x^2.5", 3, "l'esponente dev'essere un numero intero"},
        {"2^64 = x", 2, "esponente troppo grande"},
        {"1e64 x = 1", 1, "numero troppo grande o troppo piccolo"},
        {"1e63·1e63·1e63·1e63·1e63 x", 20, "numero troppo grande o troppo piccolo"},
        {"1e-63^6 x = 1", 6, "numero troppo grande o troppo piccolo"},
        {"1e60^5·1e8x = -1e60^5·1e8x", 13, "numero troppo grande o troppo piccolo"},
        {"0.1234567890123456789^40 x", 22, "numero con troppe cifre"},
        {"1.000001^63^63^63 = x", 12, "numero con troppe cifre"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseEquation(c.Equation);
        ASSERT_TRUE(std::holds_alternative<EquationRefusal>(parsed)) << c.Equation;
        EXPECT_EQ(EquationRefusalText(std::get<EquationRefusal>(parsed)),
                  EquationRefusalText({c.Column, c.Reason}))
            << c.Equation;
    }
}

TEST(ParseEquation, RefusesNestingDeeperThanAnyEquationNeeds) {
    const std::string deep = std::string(60, '(') + "x" + std::string(60, ')');
    const auto parsed = ParseEquation(deep);
    ASSERT_TRUE(std::holds_alternative<EquationRefusal>(parsed));
    EXPECT_EQ(std::get<EquationRefusal>(parsed).Reason, "troppe parentesi annidate");
    EXPECT_TRUE(std::holds_alternative<ExactTerms>(
        ParseEquation(std::string(20, '(') + "x" + std::string(20, ')'))));
}

TEST(EquationRefusalText, PutsTheColumnFirst) {
    EXPECT_EQ(EquationRefusalText({5, "variabile sconosciuta \"z\""}),
              "colonna 5: variabile sconosciuta \"z\"");
}

} // namespace
