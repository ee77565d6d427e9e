#include "conic/ConicArguments.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

ConicToolOptions Parsed(const Args& args) {
    auto parsed = ParseConicToolArguments(args);
    if (const std::string* error = std::get_if<std::string>(&parsed)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<ConicToolOptions>(parsed);
}

std::string Refusal(const Args& args) {
    auto parsed = ParseConicToolArguments(args);
    const std::string* error = std::get_if<std::string>(&parsed);
    return error ? *error : "(accepted)";
}

TEST(ParseConicToolArguments, ReadsTheCoefficientsAsTheCoefficientScreenDoes) {
    struct TermsCase {
        Args Arguments;
        Coefficients Terms;
    };
    const TermsCase cases[] = {
        {{"1", "2", "0", "3", "4", "0"}, {1, 2, 0, 3, 4, 0}},
        {{"-1", "-2.5", "+3", "-.5", "1e3", "-4E-2"}, {-1, -2.5, 3, -0.5, 1000, -0.04}},
        {{"2,5", "-0,25e2", ",5", "0", "0", "1,"}, {2.5, -25, 0.5, 0, 0, 1}},
        {{"5e-11", "-9.9e-11", "1e-10", "0", "0", "-1"}, {0, 0, 1e-10, 0, 0, -1}},
    };
    for (const TermsCase& c : cases) {
        EXPECT_EQ(Parsed(c.Arguments).Terms, c.Terms) << c.Arguments[0] << " " << c.Arguments[1];
    }
}

TEST(ParseConicToolArguments, RefusesInOneLineNamingTheCoefficientAndQuotingIt) {
    struct RefusalCase {
        Args Arguments;
        std::string Reason;
    };
    const RefusalCase cases[] = {
        {{"x", "0", "0", "0", "0", "0"}, "coefficient x2: \"x\" is not a number"},
        {{"1", "", "0", "0", "0", "0"}, "coefficient xy: \"\" is not a number"},
        {{"1", "0", "1,5.2", "0", "0", "0"}, "coefficient y2: \"1,5.2\" is not a number"},
        {{"1", "0", "1", "1,,5", "0", "0"}, "coefficient x: \"1,,5\" is not a number"},
        {{"1", "0", "1", "0", "1e64", "0"}, "coefficient y: \"1e64\" is not a number"},
        {{"1", "0", "1", "0", "0", "3 "}, "coefficient const: \"3 \" is not a number"},
        {{"1", "2", "3"}, "six coefficients wanted (x2 xy y2 x y const), 3 given (see --help)"},
        {{"1", "2", "3", "4", "5", "6", "7"},
         "six coefficients wanted (x2 xy y2 x y const), 7 given (see --help)"},
        {{"--jsn", "1", "0", "1", "0", "0", "-1"}, "unknown option \"--jsn\" (see --help)"},
        {{"--", "1", "0", "1", "0", "0", "-1"}, "unknown option \"--\" (see --help)"},
    };
    for (const RefusalCase& c : cases) {
        EXPECT_EQ(Refusal(c.Arguments), c.Reason);
    }
}

TEST(ParseConicToolArguments, ReadsTheFigureOptions) {
    const ConicToolOptions o =
        Parsed({"--json", "--figure=out/Conic.PDF", "--window=-1,2.5,-3,4e1", "--size=640x480",
                "--show=axes,grid,foci", "--bare", "1", "0", "1", "0", "0", "-1"});
    EXPECT_TRUE(o.Json);
    EXPECT_EQ(o.FigurePath, "out/Conic.PDF");
    EXPECT_EQ(o.Format, FigureFormat::Pdf);
    ASSERT_TRUE(o.Window);
    EXPECT_EQ(o.Window->XMin, -1);
    EXPECT_EQ(o.Window->XMax, 2.5);
    EXPECT_EQ(o.Window->YMin, -3);
    EXPECT_EQ(o.Window->YMax, 40);
    EXPECT_EQ(o.Width, 640);
    EXPECT_EQ(o.Height, 480);
    EXPECT_TRUE(o.Show.Axes && o.Show.Grid && o.Show.Foci);
    EXPECT_FALSE(o.Show.Asymptotes || o.Show.Directrices);
    EXPECT_TRUE(o.Bare);

    const ConicToolOptions plain = Parsed({"--figure=a.svg", "1", "0", "1", "0", "0", "-1"});
    EXPECT_EQ(plain.Format, FigureFormat::Svg);
    EXPECT_FALSE(plain.Window);
    EXPECT_EQ(plain.Width, 800);
    EXPECT_EQ(plain.Height, 800);
    EXPECT_FALSE(plain.Bare || plain.Json);
}

TEST(ParseConicToolArguments, RefusesFigureOptionsThatCannotBeDrawn) {
    const Args conic{"1", "0", "1", "0", "0", "-1"};
    const char* const bad[] = {
        "--figure=conic.jpg",  "--figure=",          "--window=1,0,0,1",
        "--window=0,1,0",      "--window=0,1,0,1,2", "--window=0,1,2,2",
        "--window=0,1,0,1e64", "--window=0,1,0,x",   "--size=0x100",
        "--size=100",          "--size=100x10001",   "--size=-5x5",
        "--size=10x10x",       "--show=axes,fuochi", "--show=",
    };
    for (const char* option : bad) {
        Args args{option, "--figure=x.png"};
        if (std::string_view(option).starts_with("--figure")) {
            args.pop_back();
        }
        args.insert(args.end(), conic.begin(), conic.end());
        const std::string reason = Refusal(args);
        const std::string name(option, std::string_view(option).find('='));
        EXPECT_EQ(reason.rfind(name, 0), 0u) << option << ": " << reason;
    }
    for (const char* figureOnly : {"--bare", "--size=10x10", "--show=grid", "--window=0,1,0,1"}) {
        Args args{figureOnly};
        args.insert(args.end(), conic.begin(), conic.end());
        EXPECT_NE(Refusal(args).find("--figure=FILE is missing"), std::string::npos) << figureOnly;
    }
}

TEST(MatrixOf, HalvesTheMixedAndFirstDegreeTermsSymmetrically) {
    const ConicMatrix m = MatrixOf(Coefficients{1, 2, 3, 4, 5, 6});
    EXPECT_EQ(m.a11, 1);
    EXPECT_EQ(m.a12, 1);
    EXPECT_EQ(m.a21, 1);
    EXPECT_EQ(m.a22, 3);
    EXPECT_EQ(m.a13, 2);
    EXPECT_EQ(m.a31, 2);
    EXPECT_EQ(m.a23, 2.5);
    EXPECT_EQ(m.a32, 2.5);
    EXPECT_EQ(m.a33, 6);
}

} // namespace
