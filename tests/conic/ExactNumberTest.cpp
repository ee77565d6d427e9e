#include "conic/ExactNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseRational, GivesTheExactValueOfEveryTextTheNumberEntryTakes) {
    const struct {
        const char* Text;
        DecimalMark Marks;
        const char* Exact;
    } cases[] = {
        {"3", DecimalMark::Point, "3"},
        {" -2.5", DecimalMark::Point, "-5/2"},
        {"2,5", DecimalMark::PointOrComma, "5/2"},
        {"0.1", DecimalMark::Point, "1/10"},
        {"-1e-3", DecimalMark::Point, "-1/1000"},
        {"1.25E+2", DecimalMark::Point, "125"},
        {".5", DecimalMark::Point, "1/2"},
        {"7.", DecimalMark::Point, "7"},
        {"0.000001", DecimalMark::Point, "1/1000000"},
    };
    for (const auto& c : cases) {
        const auto value = ParseRational(c.Text, c.Marks);
        ASSERT_TRUE(value) << c.Text;
        EXPECT_EQ(RationalText(*value), c.Exact) << c.Text;
    }
    EXPECT_FALSE(ParseRational("2,5"));
    EXPECT_FALSE(ParseRational("1e"));
    EXPECT_FALSE(ParseRational("uno"));
}

TEST(SquareRootOf, TakesTheSquareFactorsOutOfTheRoot) {
    const struct {
        Rational Value;
        const char* Root;
    } cases[] = {
        {4, "2"},
        {5, "√5"},
        {20, "2√5"},
        {Rational(5, 9), "√5/3"},
        {Rational(9, 2), "3√2/2"},
        {Rational(1, 4), "1/2"},
        {0, "0"},
        {72, "6√2"},
    };
    for (const auto& c : cases) {
        const auto root = SquareRootOf(c.Value);
        ASSERT_TRUE(root) << c.Root;
        EXPECT_EQ(SurdText(*root), c.Root);
        EXPECT_NEAR(ToDouble(*root), std::sqrt(ToDouble(c.Value)), 1e-12) << c.Root;
    }
    EXPECT_FALSE(SquareRootOf(-1));
    // A radicand with a large factor no trial division reaches: no exact form, not a wrong one.
    const Integer bigPrimeProduct = Integer("1000000007") * Integer("998244353");
    EXPECT_FALSE(SquareRootOf(Rational(bigPrimeProduct)));
}

TEST(SurdText, WritesSumsAsAStudentDoes) {
    const Surd rootFive{0, 1, 5};
    EXPECT_EQ(SurdText(*Sum(RationalSurd(-1), rootFive)), "-1 + √5");
    EXPECT_EQ(SurdText(*Sum(RationalSurd(Rational(2, 3)), Scaled(rootFive, Rational(-1, 3)))),
              "2/3 - √5/3");
    EXPECT_EQ(SurdText(Negated(rootFive)), "-√5");
    EXPECT_EQ(SurdText(*Product(rootFive, rootFive)), "5");
    EXPECT_FALSE(Sum(rootFive, Surd{0, 1, 2}));
}

TEST(SignOf, ComparesTheRationalPartWithTheRoot) {
    EXPECT_EQ(SignOf(Surd{-2, 1, 5}), 1);  // √5 > 2
    EXPECT_EQ(SignOf(Surd{3, -1, 5}), 1);  // 3 > √5
    EXPECT_EQ(SignOf(Surd{2, -1, 5}), -1); // 2 < √5
    EXPECT_EQ(SignOf(RationalSurd(0)), 0);
    EXPECT_EQ(SignOf(Surd{0, -2, 3}), -1);
}

TEST(Quotient, DividesByTheConjugateWhereTheRadicandsAgree) {
    const Surd rootTwo{0, 1, 2};
    const struct {
        Surd X, Y;
        const char* Quotient;
    } cases[] = {
        {RationalSurd(1), Surd{1, 1, 2}, "-1 + √2"},
        {RationalSurd(2), rootTwo, "√2"},
        {Surd{3, 1, 2}, RationalSurd(2), "3/2 + √2/2"},
        {Surd{1, 1, 2}, Surd{1, 1, 2}, "1"},
        {rootTwo, Surd{0, 3, 2}, "1/3"},
    };
    for (const auto& c : cases) {
        const auto quotient = Quotient(c.X, c.Y);
        ASSERT_TRUE(quotient) << c.Quotient;
        EXPECT_EQ(SurdText(*quotient), c.Quotient);
        EXPECT_NEAR(ToDouble(*quotient), ToDouble(c.X) / ToDouble(c.Y), 1e-12) << c.Quotient;
    }
    EXPECT_FALSE(Quotient(rootTwo, RationalSurd(0)));
    EXPECT_FALSE(Quotient(rootTwo, Surd{0, 1, 3}));
}

} // namespace

namespace {

TEST(ShownRational, GivesTheDecimalsAsWrittenAndTheDoubleBeyondTheirReach) {
    EXPECT_EQ(RationalText(ShownRational(0.1)), "1/10");
    EXPECT_EQ(RationalText(ShownRational(-2.5)), "-5/2");
    EXPECT_EQ(RationalText(ShownRational(1e20)), "100000000000000000000");
    // Beyond the syntax's exponents the double converts as it is.
    EXPECT_EQ(ShownRational(1e100), Rational(1e100));
}

} // namespace
