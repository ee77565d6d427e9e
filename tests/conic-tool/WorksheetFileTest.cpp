#include "conic/WorksheetFile.h"

#include "conic/WorksheetText.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(WorksheetFile, SplitsALineAsAShellDoes) {
    struct WordsCase {
        const char* Line;
        Words Expected;
    };
    const WordsCase cases[] = {
        {"1 0 1  0\t0 -4", {"1", "0", "1", "0", "0", "-4"}},
        {"--from=parabola --points='0 5; 1 4; 2 5' --axis=vertical",
         {"--from=parabola", "--points=0 5; 1 4; 2 5", "--axis=vertical"}},
        {"--also=\"1 0 1 0 0 -1\" 2", {"--also=1 0 1 0 0 -1", "2"}},
        {"'it''s' \"a \\\"b\\\"\" c\\ d", {"its", "a \"b\"", "c d"}},
        {"''", {""}},
        {"   ", {}},
    };
    for (const WordsCase& c : cases) {
        const auto words = ShellWords(c.Line);
        ASSERT_TRUE(std::holds_alternative<Words>(words)) << c.Line;
        EXPECT_EQ(std::get<Words>(words), c.Expected) << c.Line;
    }
    EXPECT_EQ(std::get<std::string>(ShellWords("1 0 '1 0 0 -4")), "the quote ' is not closed");
}

TEST(WorksheetFile, ReadsTheTitleAndOneExerciseALineSkippingComments) {
    const auto read = ReadWorksheet("# a test\n"
                                    "titolo:  Verifica  \n"
                                    "\n"
                                    "1 0 4 0 0 -4\r\n"
                                    "  # indented comment\n"
                                    "1 0 1 0 0 -1 --window=-3,3,-3,3 --also='0 0 1 -1 0 0'");
    ASSERT_TRUE(std::holds_alternative<WorksheetExercises>(read));
    const WorksheetExercises& sheet = std::get<WorksheetExercises>(read);
    EXPECT_EQ(sheet.Title, "Verifica");
    ASSERT_EQ(sheet.Exercises.size(), 2u);
    EXPECT_EQ(sheet.Exercises[0].Line, 4);
    EXPECT_EQ(sheet.Exercises[0].Options.Terms, (Coefficients{1, 0, 4, 0, 0, -4}));
    EXPECT_EQ(sheet.Exercises[1].Line, 6);
    ASSERT_TRUE(sheet.Exercises[1].Options.Window);
    EXPECT_EQ(sheet.Exercises[1].Options.Window->XMax, 3);
    ASSERT_EQ(sheet.Exercises[1].Options.Also.size(), 1u);
    EXPECT_EQ(sheet.Exercises[1].Options.Also[0], (Coefficients{0, 0, 1, -1, 0, 0}));
}

TEST(WorksheetFile, NamesTheFirstBadLine) {
    struct BadCase {
        const char* Text;
        int Line;
        const char* Message;
    };
    const BadCase cases[] = {
        {"1 0 1 0 0 -1\n1 0 uno 0 0 -1\n1 0\n", 2, "coefficient y2: \"uno\" is not a number"},
        {"# c\n1 0 1\n", 2, "six coefficients wanted (x2 xy y2 x y const), 3 given"},
        {"1 0 1 0 0 -1 --figure=a.png\n", 1, "--figure has no place in an exercise"},
        {"\n\n1 0 1 0 0 -1 --json\n", 3, "--json has no place in an exercise"},
        {"1 0 1 0 0 -1 --colour\n", 1, "unknown option \"--colour\""},
        {"1 0 1 0 0 -1 --also='1 0\n", 1, "the quote ' is not closed"},
        {"# only a comment\n", 1, "no exercise in the file"},
    };
    for (const BadCase& c : cases) {
        const auto read = ReadWorksheet(c.Text);
        ASSERT_TRUE(std::holds_alternative<WorksheetFileError>(read)) << c.Text;
        EXPECT_EQ(std::get<WorksheetFileError>(read).Line, c.Line) << c.Text;
        EXPECT_EQ(std::get<WorksheetFileError>(read).Message, c.Message) << c.Text;
    }
}

TEST(WorksheetText, AsksForWhatTheKindHas) {
    struct TextCase {
        Coefficients Terms;
        const char* Text;
    };
    const TextCase cases[] = {
        {{5, 4, 8, 0, 0, -36},
         "Studia la conica 5x² + 4xy + 8y² - 36 = 0: classificala, trova centro, vertici, "
         "fuochi, eccentricità e disegnala."},
        {{0, 0, 1, -4, 0, 0},
         "Studia la conica y² - 4x = 0: classificala, trova vertice, fuoco, asse, direttrice e "
         "disegnala."},
        {{1, 0, 1, 0, 0, -4},
         "Studia la conica x² + y² - 4 = 0: classificala, trova centro e raggio e disegnala."},
        {{1, 0, -1, 0, 0, 0}, "Studia la conica x² - y² = 0: classificala e disegnala."},
    };
    for (const TextCase& c : cases) {
        ConicToolOptions exercise;
        exercise.Terms = c.Terms;
        EXPECT_EQ(ExerciseText(exercise, AnalyseMatrix(MatrixOf(c.Terms))), c.Text);
    }
    ConicToolOptions pair;
    pair.Terms = {1, 0, 1, 0, 0, -4};
    pair.Also = {{1, 0, -1, 0, 0, -1}, {0, 0, 1, -1, 0, 0}};
    EXPECT_EQ(ExerciseText(pair, AnalyseMatrix(MatrixOf(pair.Terms))),
              "Studia la conica x² + y² - 4 = 0: classificala, trova centro e raggio e "
              "disegnala. Disegna nello stesso piano anche x² - y² - 1 = 0 e y² - x = 0.");
    const std::vector<std::string> solution =
        SolutionLines(pair, AnalyseMatrix(MatrixOf(pair.Terms)));
    ASSERT_GE(solution.size(), 3u);
    EXPECT_EQ(solution[0], "Equazione: x² + y² - 4 = 0");
    EXPECT_EQ(solution[1], "Conica: CIRCONFERENZA");
    EXPECT_EQ(solution[2], "Centro: (0 ; 0)");
}

} // namespace
