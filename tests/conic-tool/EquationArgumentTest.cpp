#include "ToolRun.h"
#include "conic/ConicArguments.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

TEST(ParseConicToolArguments, TakesOneArgumentThatIsNotANumberAsTheEquation) {
    const auto parsed =
        ParseConicToolArguments({"--json", "y = x² - 2x + 3", "--show=axes", "--figure=p.svg"});
    ASSERT_TRUE(std::holds_alternative<ConicToolOptions>(parsed)) << std::get<std::string>(parsed);
    const ConicToolOptions& options = std::get<ConicToolOptions>(parsed);
    EXPECT_EQ(options.Terms, (Coefficients{-1, 0, 0, 2, 1, -3}));
    ASSERT_TRUE(options.Equation);
    EXPECT_EQ(options.Equation->Text, "y = x² - 2x + 3");
    EXPECT_EQ(options.Equation->Terms[0], -1);
    EXPECT_TRUE(options.Json && options.Show.Axes);

    // The doubles follow the coefficient screen's rule: below 1e-10 in magnitude, 0.
    const auto tiny = ParseConicToolArguments({"x² + 1e-11x = 1"});
    ASSERT_TRUE(std::holds_alternative<ConicToolOptions>(tiny));
    EXPECT_EQ(std::get<ConicToolOptions>(tiny).Terms, (Coefficients{1, 0, 0, 0, 0, -1}));

    // One number is still one coefficient of six; six numbers carry no equation.
    EXPECT_EQ(std::get<std::string>(ParseConicToolArguments({"2,5"})),
              "six coefficients wanted (x2 xy y2 x y const), 1 given (see --help)");
    const auto six = ParseConicToolArguments({"1", "0", "1", "0", "0", "-1"});
    EXPECT_FALSE(std::get<ConicToolOptions>(six).Equation);
}

TEST(ParseConicToolArguments, RefusesAnEquationWithItsColumnAndReason) {
    EXPECT_EQ(std::get<std::string>(ParseConicToolArguments({"x + z = 1"})),
              "colonna 5: variabile sconosciuta \"z\"");
    EXPECT_EQ(std::get<std::string>(ParseConicToolArguments({"--json", "x³ + y = 0"})),
              "colonna 2: grado 3: non è una conica");
}

TEST(ConicTool, RefusesAnEquationWithOneLineOnStderrAndExitCode2) {
    for (const char* equation : {"x³ + y = 0", "x + z = 1", "", "1/x = y"}) {
        const ToolRun run = RunConicTool({"--json", equation});
        EXPECT_EQ(run.ExitCode, 2) << equation;
        EXPECT_EQ(run.Stdout, "") << equation;
        EXPECT_EQ(run.Stderr.rfind("travesi-conic: colonna ", 0), 0u) << run.Stderr;
        EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 1) << run.Stderr;
    }
    EXPECT_EQ(RunConicTool({"x³ + y = 0"}).Stderr,
              "travesi-conic: colonna 2: grado 3: non è una conica\n");
}

// The analysis of an equation is the analysis of its six coefficients typed as numbers.
TEST(ConicTool, AnalysesAnEquationAsItsSixCoefficients) {
    const struct {
        const char* Equation;
        std::vector<std::string> Coefficients;
        json Exact;
    } cases[] = {
        {"x²/25 + y²/16 = 1",
         {"0.04", "0", "0.0625", "0", "0", "-1"},
         {{"x2", "1/25"}, {"xy", "0"}, {"y2", "1/16"}, {"x", "0"}, {"y", "0"}, {"const", "-1"}}},
        {"(x - 2)² + (y + 1)² = 9",
         {"1", "0", "1", "-4", "2", "-4"},
         {{"x2", "1"}, {"xy", "0"}, {"y2", "1"}, {"x", "-4"}, {"y", "2"}, {"const", "-4"}}},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunConicTool({"--json", c.Equation});
        ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
        json typed = json::parse(run.Stdout);
        EXPECT_EQ(typed["equation"]["text"], c.Equation);
        EXPECT_EQ(typed["equation"]["coefficients_exact"], c.Exact);
        typed.erase("equation");
        std::vector<std::string> args{"--json"};
        args.insert(args.end(), c.Coefficients.begin(), c.Coefficients.end());
        EXPECT_EQ(typed, json::parse(RunConicTool(args).Stdout)) << c.Equation;

        std::vector<std::string> textArgs(c.Coefficients);
        EXPECT_EQ(RunConicTool({c.Equation}).Stdout, RunConicTool(textArgs).Stdout);
    }
    // A tab is a blank of the equation and an escape in its JSON text.
    const ToolRun tab = RunConicTool({"--json", "x\t= 1"});
    ASSERT_EQ(tab.ExitCode, 0) << tab.Stderr;
    EXPECT_EQ(json::parse(tab.Stdout)["equation"]["text"], "x\t= 1");
}

} // namespace
