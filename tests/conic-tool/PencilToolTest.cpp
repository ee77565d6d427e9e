#include "ToolRun.h"
#include "support/Session.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// y = k·x² - 2x - k + 1.
const std::string PARABOLAS = "--pencil=0 0 0 -2 -1 1; 1 0 0 0 0 -1";

json PencilOf(const std::vector<std::string>& args) {
    std::vector<std::string> all{"--json", PARABOLAS};
    all.insert(all.end(), args.begin(), args.end());
    const ToolRun run = RunConicTool(all);
    EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
    return json::parse(run.Stdout)["pencil"];
}

std::vector<double> Ks(const json& members) {
    std::vector<double> ks;
    for (const json& member : members) {
        ks.push_back(member["k"].is_null() ? INFINITY : member["k"].get<double>());
    }
    return ks;
}

TEST(ConicToolPencil, GivesTheBasePointsTheDegenerateMembersAndEachKind) {
    const json pencil = PencilOf({});
    EXPECT_EQ(pencil["base_points"], json::parse(R"([{"x": -1, "y": 3}, {"x": 1, "y": -1}])"));
    EXPECT_EQ(Ks(pencil["degenerate"]), (std::vector<double>{0, INFINITY}));
    EXPECT_EQ(pencil["degenerate"][1]["k_exact"], "∞");
    EXPECT_EQ(pencil["degenerate"][1]["lines"].size(), 2u);
    EXPECT_EQ(pencil["every_member"], "parabola");
    EXPECT_TRUE(pencil["parabolas"].empty());
    EXPECT_TRUE(pencil["condition"].is_null());
}

TEST(ConicToolPencil, GivesTheMembersThatMeetACondition) {
    const struct {
        std::string Option;
        double K;
        std::vector<double> Coefficients;
    } cases[] = {
        {"--through=0 0", 1, {1, 0, 0, -2, -1, 0}},
        {"--tangent-to=2 1 1", 2, {2, 0, 0, -2, -1, -1}},
        {"--centre-on=1 1 -3", -2, {-2, 0, 0, -2, -1, 3}},
    };
    for (const auto& c : cases) {
        const json condition = PencilOf({c.Option})["condition"];
        ASSERT_EQ(condition["members"].size(), 1u) << c.Option;
        const json& member = condition["members"][0];
        EXPECT_EQ(member["k"], c.K) << c.Option;
        const json& t = member["coefficients"];
        EXPECT_EQ((std::vector<double>{t["x2"], t["xy"], t["y2"], t["x"], t["y"], t["const"]}),
                  c.Coefficients)
            << c.Option;
    }
}

TEST(ConicToolPencil, TheTextShowsThePencilsPageThenTheAnalysisOfItsFirstConic) {
    const ToolRun run = RunConicTool({PARABOLAS, "--tangent-to=2 1 1"});
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    EXPECT_EQ(run.Stdout.substr(0, run.Stdout.find("\n\n")),
              "Fascio di coniche\n"
              "C1 + k·C2 = 0:\n"
              "  kx² - 2x - y + (1 - k) = 0\n"
              "Punti base: (-1 ; 3), (1 ; -1)\n"
              "Coniche degeneri (det = -1/4·k = 0):\n"
              "  k = 0: y = -2*x+1\n"
              "  k = ∞: x = -1, x = 1\n"
              "Parabole: tutte le coniche del fascio sono parabole\n"
              "Circonferenze: nessuna\n"
              "Iperboli equilatere: nessuna\n"
              "Coniche del fascio tangenti alla retta 2x + y + 1 = 0:\n"
              "  k = 2: 2x² - 2x - y - 1 = 0");
    EXPECT_NE(run.Stdout.find("\n\nEquazione: -2x - y + 1 = 0\n"), std::string::npos);
}

TEST(ConicToolPencil, TwoCirclesMeetWhereTheirCommonChordCutsThem) {
    const ToolRun text = RunConicTool({"1", "0", "1", "0", "0", "-4", "--intersect=1 0 1 -4 0 0"});
    EXPECT_NE(text.Stdout.find("Punti comuni con x² + y² - 4x = 0: (1 ; -√3), (1 ; √3)\n"),
              std::string::npos)
        << text.Stdout;
    const ToolRun run =
        RunConicTool({"--json", "1", "0", "1", "0", "0", "-4", "--intersect=1 0 1 -4 0 0"});
    const json common = json::parse(run.Stdout)["intersections"];
    EXPECT_EQ(common["exact"], json::parse(R"j(["(1 ; -√3)", "(1 ; √3)"])j"));
    EXPECT_NEAR(common["points"][1]["y"].get<double>(), std::sqrt(3.0), 1e-15);
}

// x² + y² - 4 + k(x² + y² - 4x): the member through (3 ; 0), k = 5/3, crosses the x axis
// at 3 and -1/2, in a lighter colour than the generators.
TEST(ConicToolPencil, TheFigureDrawsTheConditionsMembersLighter) {
    const TempDir folder;
    const std::string png = (folder / "fascio.png").string();
    const ToolRun run =
        RunConicTool({"--figure=" + png, "--bare", "--size=800x800", "--window=-4,4,-4,4",
                      "--pencil=1 0 1 0 0 -4; 1 0 1 -4 0 0", "--through=3 0"});
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto darkest = [&](double x) {
        // The darkest channel of the pixel where the curve crosses y = 0.
        const int column = static_cast<int>(400 + x * 100), row = 399;
        std::uint32_t pixel;
        std::memcpy(&pixel, data + row * stride + 4 * column, 4);
        return std::min({(pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255});
    };
    EXPECT_LT(darkest(2), 100u); // C1, at full strength
    EXPECT_LT(darkest(0), 100u); // C2
    EXPECT_GT(darkest(3), 100u); // the member, lighter
    EXPECT_LT(darkest(3), 250u); // but drawn
    cairo_surface_destroy(surface);
}

TEST(ConicToolPencil, RefusesBadDataInOneLine) {
    const std::vector<std::string> bad[] = {
        {"--pencil=1 0 1 0 0 -4"},
        {"--pencil=1 0 1 0 0 -4; 1 0 1 0 0"},
        {"--pencil=0 0 0 0 0 0; 1 0 0 0 0 -1"},
        {"--through=0 0", "1", "0", "1", "0", "0", "-1"},
        {PARABOLAS, "--through=0 0", "--centre-on=1 1 0"},
        {PARABOLAS, "--tangent-to=0 0 1"},
        {PARABOLAS, "1", "0", "1", "0", "0", "-1"},
        {"1", "0", "1", "0", "0", "-1", "--intersect=1 2"},
    };
    for (const std::vector<std::string>& args : bad) {
        const ToolRun run = RunConicTool(args);
        EXPECT_EQ(run.ExitCode, 2) << args[0];
        EXPECT_TRUE(run.Stdout.empty()) << args[0];
        EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 1) << run.Stderr;
    }
}

} // namespace
