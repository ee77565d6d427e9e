#include "ToolRun.h"
#include "conic/ConditionArguments.h"
#include "conic/ConicArguments.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(ConicToolFrom, FindsTheConicOfEachKindOfCondition) {
    const struct {
        std::vector<std::string> Args;
        const char* Equation;
    } cases[] = {
        {{"--from=points", "--points=2 1; 1 2; -2 -1; -1 -2; 1 -3"}, "x² + xy + y² - 7 = 0"},
        {{"--from=circle", "--points=0 0; 2 0; 0 4"}, "x² + y² - 2x - 4y = 0"},
        {{"--from=circle", "--centre=1 -2", "--radius=3"}, "x² + y² - 2x + 4y - 4 = 0"},
        {{"--from=parabola", "--points=0 5; 1 4; 2 5", "--axis=vertical"}, "x² - 2x - y + 5 = 0"},
        {{"--from=parabola", "--points=5 0; 4 1; 5 2", "--axis=horizontal"}, "y² - x - 2y + 5 = 0"},
        {{"--from=parabola", "--vertex=0 0", "--focus=0 0.25"}, "x² - y = 0"},
        {{"--from=focus-directrix", "--focus=0 0,25", "--directrix=0 1 0,25"}, "x² - y = 0"},
        {{"--from=focus-directrix", "--focus=3 0", "--directrix=3 0 -25", "--eccentricity=0.6"},
         "16x² + 25y² - 400 = 0"},
        {{"--from=ellipse", "--foci=-3 0; 3 0", "--eccentricity=0.6"}, "16x² + 25y² - 400 = 0"},
        {{"--from=ellipse", "--foci=-3 0;3 0", "--semi-axis=5"}, "16x² + 25y² - 400 = 0"},
        {{"--from=ellipse", "--foci=  -3 0 ; 3 0 ", "--points=4 2.4"}, "16x² + 25y² - 400 = 0"},
        {{"--from=hyperbola", "--foci=1 1; -1 -1", "--semi-axis=1"}, "2xy - 1 = 0"},
        {{"--from=asymptotes", "--asymptotes=1 0 -1; 0 1 -1", "--points=2 4"},
         "xy - x - y - 2 = 0"},
        {{"--from=homographic", "--homographic=1 2 1 -1"}, "xy - x - y - 2 = 0"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunConicTool(c.Args);
        EXPECT_EQ(run.ExitCode, 0) << c.Args[0] << ": " << run.Stderr;
        EXPECT_EQ(FirstLine(run.Stdout), std::string("Conica cercata: ") + c.Equation) << c.Args[1];
        // The analysis follows as for six typed coefficients.
        EXPECT_NE(run.Stdout.find(std::string("\n\nEquazione: ") + c.Equation + "\n"),
                  std::string::npos)
            << run.Stdout;
    }
}

TEST(ConicToolFrom, WritesTheWorkingBeforeTheAnalysis) {
    const ToolRun run = RunConicTool({"--from=ellipse", "--foci=-3 0; 3 0", "--eccentricity=0.6"});
    EXPECT_EQ(run.Stdout.substr(0, run.Stdout.find("Conica: ")),
              "Conica cercata: 16x² + 25y² - 400 = 0\n"
              "Fuochi F1(-3 ; 0), F2(3 ; 0): centro (0 ; 0), c² = F1F2²/4 = 9\n"
              "e = c/a = 3/5:  a² = c²/e² = 25\n"
              "b² = a² - c² = 16\n"
              "PF1 + PF2 = 2a; dal centro, con l'asse X sui fuochi: X²/25 + Y²/16 = 1\n"
              "\n"
              "Equazione: 16x² + 25y² - 400 = 0\n");
}

TEST(ConicToolFrom, PutsTheConditionFirstInTheJson) {
    const ToolRun run = RunConicTool(
        {"--json", "--from=asymptotes", "--asymptotes=1 0 -1; 0 1 -1", "--points=2 4"});
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(run.Stdout);
    EXPECT_EQ(json.begin().key(), "from");
    const nlohmann::ordered_json& from = json["from"];
    EXPECT_EQ(from["condition"], "asymptotes");
    EXPECT_EQ(from["equation"], "xy - x - y - 2 = 0");
    EXPECT_EQ(from["coefficients_exact"],
              nlohmann::ordered_json::parse(
                  R"({"x2": "0", "xy": "1", "y2": "0", "x": "-1", "y": "-1", "const": "-2"})"));
    EXPECT_EQ(from["working"].size(), 4u);
    EXPECT_EQ(from["working"][2], "per P(2 ; 4):  k = 1·3 = 3");
    EXPECT_EQ(json["coefficients"]["xy"], 1);
    EXPECT_EQ(json["coefficients"]["const"], -2);
    EXPECT_EQ(json["kind"], "hyperbola");
    // Six typed coefficients have no key "from".
    EXPECT_FALSE(
        nlohmann::json::parse(RunConicTool({"--json", "0", "1", "0", "-1", "-1", "-2"}).Stdout)
            .contains("from"));
}

TEST(ConicToolFrom, RefusesImpossibleDataAndBadOptionsInOneLine) {
    const struct {
        std::vector<std::string> Args;
        const char* Line;
    } cases[] = {
        {{"--from=circle", "--points=0 0; 1 1; 2 2"},
         "i tre punti sono allineati: nessuna circonferenza passa per essi"},
        {{"--from=parabola", "--points=0 0; 1 2; 1 3", "--axis=vertical"},
         "i punti P2 e P3 hanno la stessa ascissa: nessuna parabola con asse verticale passa "
         "per essi"},
        {{"--from=focus-directrix", "--focus=1 1", "--directrix=1 -1 0"},
         "il fuoco è sulla direttrice: la conica degenera"},
        {{"--from=ellipse", "--foci=-3 0; 3 0", "--semi-axis=2"},
         "a = 2 non supera c = 3: in un'ellisse a > c"},
        {{"--from=asymptotes", "--asymptotes=1 2 0; 2 4 1", "--points=0 1"},
         "gli asintoti sono paralleli: nessuna iperbole li ha entrambi"},
        {{"--from=homographic", "--homographic=2 4 1 2"},
         "ad - bc = 0: la funzione è la retta y = 2 privata del punto di ascissa -2"},
        {{"--from=spiral"},
         "--from wants points, circle, parabola, focus-directrix, ellipse, hyperbola, "
         "asymptotes or homographic, not \"spiral\""},
        {{"--from=circle", "--centre=0 0"}, "--from=circle wants --radius (see --help)"},
        {{"--from=circle", "--centre=0 0", "--radius=1", "--axis=vertical"},
         "--axis does not go with --from=circle (see --help)"},
        {{"--from=points", "--points=0 0; 1 1"},
         "--points wants five points 'X Y; …; X Y', not \"0 0; 1 1\""},
        {{"--from=circle", "--centre=0 zero", "--radius=1"}, "--centre: \"zero\" is not a number"},
        {{"--from=parabola", "--points=0 5; 1 4; 2 5", "--axis=oblique"},
         "--axis wants vertical or horizontal, not \"oblique\""},
        {{"--from=ellipse", "--foci=-3 0; 3 0", "--semi-axis=5", "--eccentricity=0.6"},
         "two foci want one of --semi-axis=A, --eccentricity=E, --points='X Y'"},
        {{"--radius=2"}, "the data options describe a conic to find: --from=KIND is missing"},
        {{"--from=homographic", "--homographic=1 2 1 -1", "1", "0", "1", "0", "0", "-1"},
         "either six coefficients or --from, not both (see --help)"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunConicTool(c.Args);
        EXPECT_EQ(run.ExitCode, 2) << c.Line;
        EXPECT_EQ(run.Stdout, "") << c.Line;
        EXPECT_EQ(run.Stderr, std::string("travesi-conic: ") + c.Line + "\n");
    }
}

TEST(ParseConicToolArguments, TakesTheConicFoundForItsCoefficients) {
    const auto parsed = ParseConicToolArguments({"--from=homographic", "--homographic=1 2 1 -1"});
    ASSERT_TRUE(std::holds_alternative<ConicToolOptions>(parsed));
    const ConicToolOptions& options = std::get<ConicToolOptions>(parsed);
    EXPECT_EQ(options.Terms, (Coefficients{0, 1, 0, -1, -1, -2}));
    ASSERT_TRUE(options.From);
    EXPECT_EQ(options.From->Kind, "homographic");
    EXPECT_EQ(options.From->Conic.Working.size(), 3u);
}

TEST(ConicToolFrom, HelpNamesEveryKindAndDataOption) {
    const std::string help = RunConicTool({"--help"}).Stdout;
    for (const char* word :
         {"--from=KIND",     "points",     "circle",       "parabola",      "focus-directrix",
          "hyperbola",       "asymptotes", "homographic",  "--points=",     "--centre=",
          "--radius=",       "--axis=",    "--vertex=",    "--focus=",      "--directrix=",
          "--eccentricity=", "--foci=",    "--semi-axis=", "--asymptotes=", "--homographic="}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

} // namespace
