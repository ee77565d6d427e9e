#include "conic/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace {

struct TextCase {
    double Value;
    const char* Text;
};

TEST(RealToText, GivesTheShortestFixedTextOfAtMost13Characters) {
    const TextCase cases[] = {
        {0, "0"},
        {-2, "-2"},
        {1.5, "1.5"},
        {12.345, "12.345"},
        {1234567.891, "1234567.891"},
        {1.0 / 3, "0.33333333333"},
        {2.0 / 3, "0.66666666667"},
        {std::numbers::pi, "3.1415926536"},
        {0.00001234, "0.00001234"},
        {1e-10, "0.0000000001"},
        {123456789012, "123456789010"},
        // The fraction is cut by the 13-character limit, then rounded afresh.
        {-1.0 / 3, "-0.3333333333"},
        {-2.0 / 3, "-0.6666666667"},
        {1e13, "1000000000000"},
        {-1e13, "-100000000000"},
        {-1e-13, "-0"},
        {-0.0, "0"},
        {0.99999999999999, "1"},
        {9.99999999996, "10"},
        {5, "5"},
        {0.000000000006, "0.00000000001"},
        {0.000000000004, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "indefinito"},
        {-std::numeric_limits<double>::infinity(), "indefinito"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(RealToText(c.Value), c.Text) << c.Value;
    }
}

TEST(NumberText, SwitchesToTheScientificFormOutsideTheFixedRange) {
    const TextCase cases[] = {
        {0, "0"},
        {1e-10, "0.0000000001"},
        {9.9999999999e12, "9999999999900"},
        {5e-11, " 5.0000000000E-11"},
        {-1e13, "-1.0000000000E+13"},
        {-1e-13, "-1.0000000000E-13"},
        {1.0 / 3 * 1e-20, " 3.3333333333E-21"},
        {9.99999999999e12, " 1.0000000000E+13"},
        // From -1e12 down the sign makes the whole part 14 characters, too long for the fixed text.
        {-999999999940, "-999999999940"},
        {-999999999999, "-1.0000000000E+12"},
        {-5e12, "-5.0000000000E+12"},
        {-9.9999999999e12, "-9.9999999999E+12"},
        {1e100, " 1.0000000000E+100"},
        {std::numeric_limits<double>::infinity(), "indefinito"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(NumberText(c.Value), c.Text) << c.Value;
    }
}

TEST(FixedText, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(FixedText(2.5, 0), "3");
    EXPECT_EQ(FixedText(-0.125, 2), "-0.13");
    EXPECT_EQ(FixedText(0.0625, 0), "0");
    EXPECT_EQ(FixedText(12345678.0625, 11), "12345678.06300000000");
}

struct ParseCase {
    const char* Text;
    std::optional<double> Value;
};

TEST(ParseReal, AcceptsTheNumberSyntaxOnly) {
    const ParseCase cases[] = {
        {"12", 12},
        {"-3.5", -3.5},
        {"+.25", 0.25},
        {"1e3", 1000},
        {"2.5E-4", 2.5e-4},
        {"5.", 5},
        {".5", 0.5},
        {".", 0},
        {"-.", 0},
        {"   7", 7},
        {"1e63", 1e63},
        {"1e-63", 1e-63},
        {"1E+063", 1e63},
        {"0.00000000001", 1e-11},
        {"1,5", std::nullopt},
        {"3 ", std::nullopt},
        {"e5", std::nullopt},
        {"--1", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {"abc", std::nullopt},
        {"1e64", std::nullopt},
        {"1e-64", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"\t1", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParseReal(c.Text), c.Value) << '"' << c.Text << '"';
    }
}

TEST(ParseReal, DecimalCommaWhereTheEditionTakesIt) {
    struct CommaCase {
        const char* Text;
        std::optional<double> WithComma; // DecimalMark::PointOrComma
    };
    const CommaCase cases[] = {
        {"2,5", 2.5},
        {"-0,25e2", -25},
        {",5", 0.5},
        {"5,", 5},
        {",", 0},
        {"  -3,75E-1", -0.375},
        {"2.5", 2.5},
        {"1,5.2", std::nullopt},
        {"1.5,2", std::nullopt},
        {"1,,5", std::nullopt},
        {"1,5,", std::nullopt},
        {"1e2,5", std::nullopt},
        {"1,5 ", std::nullopt},
        {",e5", 0}, // as ".e5": a lone mark reads as 0
    };
    for (const CommaCase& c : cases) {
        EXPECT_EQ(ParseReal(c.Text, DecimalMark::PointOrComma), c.WithComma)
            << '"' << c.Text << '"';
        if (std::string_view(c.Text).find(',') != std::string_view::npos) {
            EXPECT_EQ(ParseReal(c.Text), std::nullopt) << '"' << c.Text << '"';
        }
    }
}

TEST(ParseReal, RejectsOverflowAndReadsUnderflowAsZero) {
    EXPECT_EQ(ParseReal(std::string(300, '9') + "e63"), std::nullopt);
    EXPECT_EQ(ParseReal("0." + std::string(400, '0') + "1e-63"), 0.0);
    EXPECT_EQ(ParseReal(std::string(70, '9') + "e63"), 1e133);
}

} // namespace
