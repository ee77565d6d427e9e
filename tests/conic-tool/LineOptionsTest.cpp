#include "ToolRun.h"
#include "conic/ConicArguments.h"

#include <cairo.h>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

const std::vector<std::string> CIRCLE = {"1", "0", "1", "0", "0", "-25"};
const std::vector<std::string> PARABOLA = {"1", "0", "0", "0", "-1", "0"};

std::vector<std::string> With(std::vector<std::string> options,
                              const std::vector<std::string>& terms) {
    options.insert(options.end(), terms.begin(), terms.end());
    return options;
}

TEST(LineOptions, ReadTheNumbersExactlyInTheProgramsSyntax) {
    const auto parsed = ParseConicToolArguments(With(
        {"--line=1 -0,5 2e-1", "--tangents-from= 3  4 ", "--tangents-parallel=0 1 9"}, CIRCLE));
    ASSERT_TRUE(std::holds_alternative<ConicToolOptions>(parsed));
    const LineRequests& lines = std::get<ConicToolOptions>(parsed).Lines;
    ASSERT_TRUE(lines.Line && lines.TangentsFrom && lines.TangentsParallel);
    EXPECT_EQ(lines.Line->B, Rational(-1, 2));
    EXPECT_EQ(lines.Line->C, Rational(1, 5));
    EXPECT_EQ((*lines.TangentsFrom)[1], 4);
    EXPECT_EQ(lines.TangentsParallel->B, 1);
}

TEST(LineOptions, RefuseWhatIsNoLineOrNoPoint) {
    const struct {
        const char* Option;
        const char* Message;
    } cases[] = {
        {"--line=0 0 1", "--line wants 'A B C'"},
        {"--line=1 2", "--line wants 'A B C'"},
        {"--line=1,2,3", "--line wants 'A B C'"},
        {"--tangents-from=1", "--tangents-from wants 'X Y'"},
        {"--tangents-from=a b", "--tangents-from wants 'X Y'"},
        {"--tangents-parallel=0 0 5", "--tangents-parallel wants 'A B C'"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseConicToolArguments(With({c.Option}, CIRCLE));
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.Option;
        EXPECT_EQ(std::get<std::string>(parsed).rfind(c.Message, 0), 0u)
            << std::get<std::string>(parsed);
    }
}

TEST(LineOptions, AddThePagesToTheText) {
    const ToolRun run = RunConicTool(With({"--line=1 -1 1"}, CIRCLE));
    EXPECT_EQ(run.ExitCode, 0);
    const std::string page = "\nPosizione di una retta rispetto alla conica\n"
                             "retta: y = x+1\n"
                             "equazione risolvente: x² + x - 12 = 0\n"
                             "Delta = 49\n"
                             "posizione: SECANTE\n"
                             "punti in comune:\n"
                             "  (3 ; 4)\n"
                             "  (-4 ; -3)\n"
                             "lunghezza della corda = 7√2 ≈ 9.8994949366\n";
    ASSERT_GE(run.Stdout.size(), page.size());
    EXPECT_EQ(run.Stdout.substr(run.Stdout.size() - page.size()), page);
    EXPECT_NE(RunConicTool({"--help"}).Stdout.find("--tangents-parallel='A B C'"),
              std::string::npos);
}

TEST(LineOptions, AddTheirKeysToTheJson) {
    const ToolRun run = RunConicTool(
        With({"--json", "--line=0 1 -4", "--tangents-from=0 -1", "--tangents-parallel=2 -1 7"},
             PARABOLA));
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    const nlohmann::json json = nlohmann::json::parse(run.Stdout);
    EXPECT_EQ(json["kind"], "parabola");

    const nlohmann::json& line = json["line"];
    EXPECT_EQ(line["resolvent"], "x² - 4 = 0");
    EXPECT_EQ(line["discriminant"], 16);
    EXPECT_EQ(line["position"], "secant");
    EXPECT_EQ(line["points"], nlohmann::json::parse(R"([{"x": 2, "y": 4}, {"x": -2, "y": 4}])"));
    EXPECT_EQ(line["chord"], 4);
    EXPECT_NEAR(line["segment_area"].get<double>(), 32.0 / 3, 1e-15);
    EXPECT_EQ(line["exact"]["segment_area"], "32/3");
    EXPECT_EQ(line["exact"]["points"], nlohmann::json::parse(R"j(["(2 ; 4)", "(-2 ; 4)"])j"));
    EXPECT_EQ(line["line"]["a"], 0);
    EXPECT_EQ(line["line"]["b"], 1);

    const nlohmann::json& from = json["tangents_from"];
    EXPECT_EQ(from["where"], "outside");
    EXPECT_EQ(from["exact"]["lines"], nlohmann::json::parse(R"(["y = 2x - 1", "y = -2x - 1"])"));
    EXPECT_EQ(from["points"], nlohmann::json::parse(R"([{"x": 1, "y": 1}, {"x": -1, "y": 1}])"));
    ASSERT_EQ(from["lines"].size(), 2u);
    // 2x - y - 1 = 0 with a² + b² = 1.
    EXPECT_NEAR(from["lines"][0]["a"].get<double>(), 2 / std::sqrt(5.0), 1e-15);
    EXPECT_NEAR(from["lines"][0]["c"].get<double>(), -1 / std::sqrt(5.0), 1e-15);

    const nlohmann::json& parallel = json["tangents_parallel"];
    EXPECT_EQ(parallel["exact"]["lines"], nlohmann::json::parse(R"(["y = 2x - 1"])"));
    EXPECT_EQ(parallel["exact"]["points"], nlohmann::json::parse(R"j(["(1 ; 1)"])j"));
    EXPECT_NEAR(parallel["direction"]["b"].get<double>(), -1 / std::sqrt(5.0), 1e-15);
}

TEST(LineOptions, SayThatADegenerateConicHasNoTangents) {
    const ToolRun run = RunConicTool({"--json", "--tangents-from=1 1", "--tangents-parallel=1 0 0",
                                      "1", "0", "-1", "0", "0", "0"});
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    const nlohmann::json json = nlohmann::json::parse(run.Stdout);
    EXPECT_TRUE(json["tangents_from"]["where"].is_null());
    EXPECT_TRUE(json["tangents_from"]["lines"].empty());
    EXPECT_TRUE(json["tangents_parallel"]["lines"].empty());
    const ToolRun text = RunConicTool({"--tangents-from=1 1", "1", "0", "-1", "0", "0", "0"});
    EXPECT_NE(text.Stdout.find("le tangenti non sono definite per questa conica"),
              std::string::npos);
}

// The 0xRRGGBB of one pixel of a PNG.
std::uint32_t PixelAt(const std::filesystem::path& path, int x, int y) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    std::uint32_t pixel = 0;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        const unsigned char* row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        std::memcpy(&pixel, row + 4 * x, 4);
    }
    cairo_surface_destroy(surface);
    return pixel & 0xFFFFFF;
}

// y = x² cut by y = 4, the window 6 units square on 600 pixels: the line runs along row 100,
// its point (2 ; 4) lies at column 500.
TEST(LineOptions, DrawTheLineAndItsPointsIntoTheFigure) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path with = folder / "travesi-line-figure.png";
    const std::filesystem::path without = folder / "travesi-conic-figure.png";
    const std::vector<std::string> figure = {"--bare", "--size=600x600", "--window=-3,3,-1,5"};
    auto run = [&](std::vector<std::string> options, const std::filesystem::path& path) {
        options.insert(options.end(), figure.begin(), figure.end());
        options.push_back("--figure=" + path.string());
        return RunConicTool(With(options, PARABOLA)).ExitCode;
    };
    ASSERT_EQ(run({"--line=0 1 -4"}, with), 0);
    ASSERT_EQ(run({}, without), 0);
    // The line, 1.5 pixels wide; the dot of 3 pixels' radius.
    EXPECT_NE(PixelAt(with, 150, 100), PixelAt(without, 150, 100));
    EXPECT_EQ(PixelAt(with, 150, 103), PixelAt(without, 150, 103));
    EXPECT_NE(PixelAt(with, 500, 102), PixelAt(without, 500, 102));
    // Teal, as the first page's lines are: green and blue alike, little red.
    const std::uint32_t dot = PixelAt(with, 500, 100);
    EXPECT_EQ((dot >> 8) & 0xFF, dot & 0xFF);
    EXPECT_LT(dot >> 16, (dot & 0xFF) / 4);
    std::filesystem::remove(with);
    std::filesystem::remove(without);
}

} // namespace
