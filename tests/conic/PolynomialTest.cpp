#include "conic/Polynomial.h"

#include "conic/WorkingLine.h"

#include <gtest/gtest.h>

namespace {

Polynomial Of(std::vector<Rational> terms) {
    return Polynomial(std::move(terms));
}

TEST(Primitive, ClearsDenominatorsAndCommonFactorsWithTheFirstTermPositive) {
    const struct {
        Polynomial Given;
        const char* Text;
    } cases[] = {
        {Of({-24, 2, 2}), "x² + x - 12"},
        {Of({Rational(1, 2), Rational(-1, 3), Rational(-1, 6)}), "x² + 2x - 3"},
        {Of({4, -6}), "3x - 2"},
        {Of({Rational(-5, 7)}), "1"},
        {Of({}), "0"},
        {Of({0, 0, Rational(3, 4)}), "x²"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PolynomialText(Primitive(c.Given), "x"), c.Text);
    }
    EXPECT_EQ(PolynomialText(Of({Rational(-1, 2), 0, Rational(1, 3)}), "m"), "1/3·m² - 1/2");
    // Numbers beyond a few machine words, as the exact values of small doubles give.
    const Integer big = Integer(1) << 300;
    EXPECT_EQ(PolynomialText(Primitive(Of({Rational(6 * big), Rational(-3 * big)})), "x"), "x - 2");
    EXPECT_EQ(PolynomialText(Primitive(Of({Rational(1, 3 * big), Rational(2, big)})), "x"),
              "6x + 1");
}

TEST(ParametricText, BracketsTheCoefficientsWithMoreThanOneTerm) {
    const Polynomial m = Variable();
    const struct {
        ParametricQuadratic Given;
        const char* Text;
    } cases[] = {
        {{Polynomial(1), Polynomial() - m, Polynomial(1)}, "x² - mx + 1"},
        {{m * m - Polynomial(4), Polynomial(4) * m - Polynomial(2), m * m + Polynomial(1)},
         "(m² + 1)x² + (4m - 2)x + m² - 4"},
        {{Polynomial(-1), Polynomial(2) - Polynomial(2) * m, Polynomial(1) - m * m},
         "-(m² - 1)x² - (2m - 2)x - 1"},
        {{Polynomial(), Polynomial(), Polynomial()}, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParametricText(c.Given, "x", "m"), c.Text);
    }
    // Scaled as one: 1/2 x² - m/4 x becomes 2x² - mx.
    const ParametricQuadratic halves{Polynomial(), Polynomial(Rational(-1, 4)) * m,
                                     Polynomial(Rational(1, 2))};
    EXPECT_EQ(ParametricText(Primitive(halves), "x", "m"), "2x² - mx");
}

TEST(RealRoots, GivesTheRootsExactlyWithThePlusRootFirst) {
    const auto texts = [](const Polynomial& p) {
        std::string text;
        for (const ExactReal& root : RealRoots(p)) {
            text += (text.empty() ? "" : " ") + ExactText(root);
        }
        return text;
    };
    EXPECT_EQ(texts(Of({-12, 1, 1})), "3 -4");
    EXPECT_EQ(texts(Of({-1, -2, 1})), "1 + √2 1 - √2");
    EXPECT_EQ(texts(Of({1, 2, 1})), "-1");
    EXPECT_EQ(texts(Of({1, 0, 1})), "");
    EXPECT_EQ(texts(Of({3, 2})), "-3/2");
    EXPECT_EQ(texts(Of({3})), "");
    // A discriminant whose root has no exact form: decimals.
    const Integer big = Integer("1000000007") * Integer("998244353");
    const std::vector<ExactReal> roots = RealRoots(Of({Rational(-big), 0, 1}));
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_FALSE(roots[0].Exact);
    EXPECT_NEAR(roots[0].Decimal, std::sqrt(ToDouble(Rational(big))), 1e-3);
}

TEST(ValueAt, KeepsAConstantExactWhereTheVariableIsOnlyADecimal) {
    const ExactReal decimal{0.5, std::nullopt};
    EXPECT_EQ(ExactText(ValueAt(Polynomial(-7), decimal)), "-7");
    EXPECT_FALSE(ValueAt(Of({1, 2}), decimal).Exact);
    EXPECT_DOUBLE_EQ(ValueAt(Of({1, 2, 4}), decimal).Decimal, 3);
    EXPECT_EQ(ExactText(ValueAt(Of({1, 0, 1}), ExactOf(Surd{0, 1, 2}))), "3");
    EXPECT_EQ(ExactText(ValueAt(Polynomial(), decimal)), "0");
}

TEST(ExactLineText, WritesTheExplicitFormAsAStudentDoes) {
    const Surd rootTwo{0, 1, 2};
    const struct {
        WorkingLine Line;
        const char* Text;
    } cases[] = {
        {ExactOf(RationalLine{2, -1, -1}), "y = 2x - 1"},
        {ExactOf(RationalLine{1, -1, 0}), "y = x"},
        {ExactOf(RationalLine{1, 1, -2}), "y = -x + 2"},
        {ExactOf(RationalLine{2, 0, -3}), "x = 3/2"},
        {ExactOf(RationalLine{0, 2, 1}), "y = -1/2"},
        {ExactOf(RationalLine{1, -2, -6}), "y = 1/2·x - 3"},
        {{ExactOf(rootTwo), ExactOf(-1), ExactOf(Surd{-1, 1, 2})}, "y = √2·x - 1 + √2"},
        {{ExactOf(Surd{1, 1, 2}), ExactOf(-1), ExactOf(0)}, "y = (1 + √2)x"},
        {{ExactReal{0.5, std::nullopt}, ExactOf(-1), ExactOf(1)}, "y = 0.5·x + 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExactLineText(c.Line), c.Text);
    }
}

TEST(ExactReal, KeepsTheFormThroughQuotientsAndFallsBackToDecimals) {
    // 1 / (1 + √2) = √2 - 1.
    const ExactReal quotient = ExactOf(1) / ExactOf(Surd{1, 1, 2});
    EXPECT_EQ(ValueText(quotient), "-1 + √2 ≈ 0.41421356237");
    EXPECT_EQ(ValueText(ExactOf(Rational(32, 3))), "32/3 ≈ 10.666666667");
    EXPECT_EQ(ValueText(ExactOf(-4)), "-4");
    // Different radicands leave the form; the decimal goes on.
    const ExactReal mixed = ExactOf(Surd{0, 1, 2}) + ExactOf(Surd{0, 1, 3});
    EXPECT_FALSE(mixed.Exact);
    EXPECT_DOUBLE_EQ(mixed.Decimal, std::sqrt(2.0) + std::sqrt(3.0));
    EXPECT_EQ(SignOf(ExactOf(Surd{1, -1, 2})), -1);
    EXPECT_EQ(SignOf(Magnitude(ExactOf(Surd{1, -1, 2}))), 1);
}

} // namespace

namespace {

std::vector<std::string> RootTexts(const Polynomial& p) {
    std::vector<std::string> texts;
    for (const ExactReal& root : AscendingRealRoots(p)) {
        texts.push_back(root.Exact ? SurdText(*root.Exact) : "≈" + std::to_string(root.Decimal));
        if (root.Exact) {
            EXPECT_NEAR(ToDouble(*root.Exact), root.Decimal, 1e-9);
        }
    }
    return texts;
}

Polynomial FromRoots(std::initializer_list<Rational> roots) {
    Polynomial p = Of({1});
    for (const Rational& root : roots) {
        p = p * Linear(-root, 1);
    }
    return p;
}

TEST(RealRoots, AreExactWhereTheyHaveTheFormOfASurd) {
    const struct {
        Polynomial P;
        std::vector<std::string> Roots;
    } cases[] = {
        {Linear(3, 2), {"-3/2"}},
        {Of({-4, 0, 1}), {"-2", "2"}},
        {Of({-5, 0, 1}), {"-√5", "√5"}},
        {Of({1, 0, 1}), {}},
        {Of({1, -2, 1}), {"1"}},
        {FromRoots({1, 2, 3}), {"1", "2", "3"}},
        {FromRoots({Rational(-1, 3), Rational(1, 2), 7}).Scaled(6), {"-1/3", "1/2", "7"}},
        // A double root shows no change of sign.
        {FromRoots({2, 2, -1}), {"-1", "2"}},
        {FromRoots({0, 0, 0}), {"0"}},
        // (t - 1)(t² - 2): the rational root divided out, the rest exact.
        {FromRoots({1}) * Of({-2, 0, 1}), {"-√2", "1", "√2"}},
        // (t - 1)(t² + 1): one real root.
        {FromRoots({1}) * Of({1, 0, 1}), {"1"}},
        {Of({5}), {}},
        {Polynomial(), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RootTexts(c.P), c.Roots) << PolynomialText(c.P, "k");
    }
}

TEST(RealRoots, OfACubicWithoutRationalRootsAreNumbersThatVanishIt) {
    const Polynomial p = Of({-2, 0, 0, 1}); // t³ = 2
    const std::vector<ExactReal> roots = RealRoots(p);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_FALSE(roots[0].Exact);
    EXPECT_NEAR(roots[0].Decimal, std::cbrt(2.0), 1e-12);
    const std::vector<ExactReal> three = RealRoots(Of({1, -3, 0, 1})); // t³ - 3t + 1
    ASSERT_EQ(three.size(), 3u);
    for (const ExactReal& root : three) {
        EXPECT_NEAR(ValueAt(Of({1, -3, 0, 1}), root.Decimal), 0, 1e-12);
    }
}

TEST(PolynomialText, WritesTheHighestPowerFirst) {
    EXPECT_EQ(PolynomialText(Linear(1, 2), "k"), "2k + 1");
    EXPECT_EQ(PolynomialText(Of({-4, 0, 1}), "k"), "k² - 4");
    EXPECT_EQ(PolynomialText(Of({0, 1, 0, -3}), "k"), "-3k³ + k");
    EXPECT_EQ(PolynomialText(Of({Rational(1, 2)}), "k"), "1/2");
    EXPECT_EQ(PolynomialText(Polynomial(), "k"), "0");
}

} // namespace
