#include "conic/Polynomial.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> RootTexts(const Polynomial& p) {
    std::vector<std::string> texts;
    for (const ExactReal& root : RealRoots(p)) {
        texts.push_back(root.Exact ? SurdText(*root.Exact) : "≈" + std::to_string(root.Decimal));
        if (root.Exact) {
            EXPECT_NEAR(ToDouble(*root.Exact), root.Decimal, 1e-9);
        }
    }
    return texts;
}

Polynomial FromRoots(std::initializer_list<Rational> roots) {
    Polynomial p({1});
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
        {Polynomial({-4, 0, 1}), {"-2", "2"}},
        {Polynomial({-5, 0, 1}), {"-√5", "√5"}},
        {Polynomial({1, 0, 1}), {}},
        {Polynomial({1, -2, 1}), {"1"}},
        {FromRoots({1, 2, 3}), {"1", "2", "3"}},
        {FromRoots({Rational(-1, 3), Rational(1, 2), 7}).Scaled(6), {"-1/3", "1/2", "7"}},
        // A double root shows no change of sign.
        {FromRoots({2, 2, -1}), {"-1", "2"}},
        {FromRoots({0, 0, 0}), {"0"}},
        // (t - 1)(t² - 2): the rational root divided out, the rest exact.
        {FromRoots({1}) * Polynomial({-2, 0, 1}), {"-√2", "1", "√2"}},
        // (t - 1)(t² + 1): one real root.
        {FromRoots({1}) * Polynomial({1, 0, 1}), {"1"}},
        {Polynomial({5}), {}},
        {Polynomial(), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RootTexts(c.P), c.Roots) << PolynomialText(c.P, "k");
    }
}

TEST(RealRoots, OfACubicWithoutRationalRootsAreNumbersThatVanishIt) {
    const Polynomial p({-2, 0, 0, 1}); // t³ = 2
    const std::vector<ExactReal> roots = RealRoots(p);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_FALSE(roots[0].Exact);
    EXPECT_NEAR(roots[0].Decimal, std::cbrt(2.0), 1e-12);
    const std::vector<ExactReal> three = RealRoots(Polynomial({1, -3, 0, 1})); // t³ - 3t + 1
    ASSERT_EQ(three.size(), 3u);
    for (const ExactReal& root : three) {
        EXPECT_NEAR(Polynomial({1, -3, 0, 1}).At(root.Decimal), 0, 1e-12);
    }
}

TEST(PolynomialText, WritesTheHighestPowerFirst) {
    EXPECT_EQ(PolynomialText(Linear(1, 2), "k"), "2k + 1");
    EXPECT_EQ(PolynomialText(Polynomial({-4, 0, 1}), "k"), "k² - 4");
    EXPECT_EQ(PolynomialText(Polynomial({0, 1, 0, -3}), "k"), "-3k³ + k");
    EXPECT_EQ(PolynomialText(Polynomial({Rational(1, 2)}), "k"), "1/2");
    EXPECT_EQ(PolynomialText(Polynomial(), "k"), "0");
}

} // namespace
