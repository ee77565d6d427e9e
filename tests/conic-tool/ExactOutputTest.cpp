#include "ToolRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

const std::vector<std::string> HAND_EXAMPLE = {"5", "4", "8", "-32", "-56", "80"};

std::vector<std::string> With(std::vector<std::string> options) {
    options.insert(options.end(), HAND_EXAMPLE.begin(), HAND_EXAMPLE.end());
    return options;
}

TEST(ExactOutput, TheJsonHasTheExactValuesOfTheHandExample) {
    const ToolRun run = RunConicTool(With({"--json"}));
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    const json j = json::parse(run.Stdout);
    EXPECT_FALSE(j.contains("steps"));
    EXPECT_EQ(j["exact"], json::parse(R"({
        "det": "-1296", "det33": "36", "trace": "13",
        "centre": {"x": "2", "y": "3"},
        "radius": null,
        "semi_axes": {"a": "3", "b": "2"},
        "focal_distance": "√5", "eccentricity": "√5/3", "parameter": null,
        "foci": [{"x": "4", "y": "2"}, {"x": "0", "y": "4"}],
        "vertices": [{"x": "2 + 6√5/5", "y": "3 - 3√5/5"}, {"x": "2 - 6√5/5", "y": "3 + 3√5/5"},
                     {"x": "2 + 2√5/5", "y": "3 + 4√5/5"}, {"x": "2 - 2√5/5", "y": "3 - 4√5/5"}],
        "directrices": ["y = 2x - 10", "y = 2x + 8"],
        "tan_2theta": "-4/3",
        "eigenvalues": ["4", "9"],
        "reduced_equation": "X²/9 + Y²/4 = 1"})"));
    // The decimal keys beside them stay as they were.
    EXPECT_EQ(j["det"], -1296);
    EXPECT_EQ(j["reduced_equation"], "X²/9 + Y²/4 = 1");
}

// Where a value has no exact form, null or an empty list; the decimals stay.
TEST(ExactOutput, IrrationalEigenvaluesLeaveTheDecimalsAlone) {
    const ToolRun run = RunConicTool({"--json", "1", "1", "2", "0", "0", "-1"});
    const json exact = json::parse(run.Stdout)["exact"];
    EXPECT_EQ(exact["eigenvalues"], json::parse(R"(["3/2 - √2/2", "3/2 + √2/2"])"));
    EXPECT_TRUE(exact["semi_axes"].is_null());
    EXPECT_TRUE(exact["eccentricity"].is_null());
    EXPECT_EQ(exact["foci"], json::array());
    EXPECT_TRUE(exact["reduced_equation"].is_null());
    EXPECT_TRUE(json::parse(run.Stdout)["eccentricity"].is_number());
}

TEST(ExactOutput, StepsAsTextAndAsJsonHaveTheSameLines) {
    const ToolRun text = RunConicTool(With({"--steps"}));
    ASSERT_EQ(text.ExitCode, 0) << text.Stderr;
    const ToolRun run = RunConicTool(With({"--json", "--steps"}));
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    const json steps = json::parse(run.Stdout)["steps"];
    ASSERT_EQ(steps.size(), 6u);
    std::string fromJson = "SVOLGIMENTO\n\n";
    for (const json& section : steps) {
        fromJson += section["title"].get<std::string>() + "\n";
        for (const json& line : section["lines"]) {
            fromJson += line.get<std::string>() + "\n";
        }
        fromJson += "\n";
    }
    EXPECT_EQ(text.Stdout, fromJson);
    EXPECT_EQ(steps[1]["lines"][0],
              "Invarianti: I1 = a + c = 13   I2 = det A33 = 36   I3 = det A = -1296");
    EXPECT_EQ(steps[4]["lines"][3], "    4X² + 9Y² - 36 = 0");
}

// The coefficients are read exactly: 0,1 is 1/10, not the double nearest it.
TEST(ExactOutput, CoefficientsAreTheirTypedValues) {
    const ToolRun run = RunConicTool({"--json", "0,1", "0", "0.1", "0", "0", "-0.1"});
    const json j = json::parse(run.Stdout);
    EXPECT_EQ(j["kind"], "circle");
    EXPECT_EQ(j["exact"]["det33"], "1/100");
    EXPECT_EQ(j["exact"]["radius"], "1");
}

TEST(ExactOutput, HelpNamesTheSteps) {
    EXPECT_NE(RunConicTool({"--help"}).Stdout.find("--steps"), std::string::npos);
}

} // namespace
