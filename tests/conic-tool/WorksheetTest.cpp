#include "ToolRun.h"
#include "support/Session.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace fs = std::filesystem;

namespace {

int PagesOf(const fs::path& pdf) {
    const ToolRun info = RunProgram("pdfinfo", {pdf.string()});
    EXPECT_EQ(info.ExitCode, 0) << info.Stderr;
    std::smatch match;
    return std::regex_search(info.Stdout, match, std::regex("Pages: +([0-9]+)\n"))
               ? std::stoi(match[1])
               : 0;
}

// The text of one page, its lines joined by blanks so that a wrapped sentence reads whole.
std::string PageText(const fs::path& pdf, int page) {
    const std::string number = std::to_string(page);
    const ToolRun text = RunProgram("pdftotext", {"-f", number, "-l", number, pdf.string(), "-"});
    EXPECT_EQ(text.ExitCode, 0) << text.Stderr;
    std::string joined;
    for (char c : text.Stdout) {
        joined += c == '\n' ? ' ' : c;
    }
    return std::regex_replace(joined, std::regex(" +"), " ");
}

// The page on which each text starts, in order: a text missing or out of order gives 0.
std::vector<int> PagesOfTexts(const fs::path& pdf, const std::vector<std::string>& texts) {
    std::vector<int> pages;
    int page = 1;
    std::size_t from = 0;
    const int count = PagesOf(pdf);
    std::string text = PageText(pdf, page);
    for (const std::string& wanted : texts) {
        std::size_t at = text.find(wanted, from);
        while (at == std::string::npos && page < count) {
            text = PageText(pdf, ++page);
            from = 0;
            at = text.find(wanted);
        }
        pages.push_back(at == std::string::npos ? 0 : page);
        from = at == std::string::npos ? from : at + wanted.size();
    }
    return pages;
}

const std::vector<std::string> SAMPLE_EXERCISES = {
    "1. Studia la conica 5x² + 4xy + 8y² - 36 = 0: classificala, trova centro, vertici, fuochi, "
    "eccentricità e disegnala.",
    "2. Studia la conica x² + y² - 4x + 2y - 4 = 0: classificala, trova centro e raggio e "
    "disegnala.",
    "3. Studia la conica y² - 4x - 2y + 9 = 0: classificala, trova vertice, fuoco, asse, "
    "direttrice e disegnala.",
    "4. Studia la conica x² - 4y² - 4 = 0: classificala, trova centro, vertici, fuochi, "
    "eccentricità, asintoti e disegnala.",
    "5. Studia la conica x² + y² - 9 = 0: classificala, trova centro e raggio e disegnala. "
    "Disegna nello stesso piano anche x² - y² - 1 = 0."};

TEST(Worksheet, TheSampleHasTheExercisesThenTheirSolutionsEachOnOnePage) {
    const fs::path pdf = TRAVESI_SAMPLE_WORKSHEET;
    ASSERT_EQ(PagesOf(pdf), 6);
    const ToolRun info = RunProgram("pdfinfo", {pdf.string()});
    EXPECT_NE(info.Stdout.find("Title:           Verifica di matematica: le coniche\n"),
              std::string::npos)
        << info.Stdout;
    EXPECT_TRUE(std::regex_search(info.Stdout, std::regex("Page size: +595.276 x 841.89 pts")));
    // Every font is in the file, so that a printer draws the same pages.
    const ToolRun fonts = RunProgram("pdffonts", {pdf.string()});
    EXPECT_TRUE(std::regex_search(fonts.Stdout, std::regex("DejaVuSans"))) << fonts.Stdout;
    EXPECT_FALSE(std::regex_search(fonts.Stdout, std::regex(" no +(yes|no) +(yes|no) ")))
        << fonts.Stdout;

    std::vector<std::string> texts{"Verifica di matematica: le coniche",
                                   "Nome: ____________________ Classe: ________ Data: "
                                   "____________"};
    texts.insert(texts.end(), SAMPLE_EXERCISES.begin(), SAMPLE_EXERCISES.end());
    EXPECT_EQ(PagesOfTexts(pdf, texts), (std::vector<int>{1, 1, 1, 1, 2, 2, 3}));
    // The students' pages give nothing away.
    for (int page = 1; page <= 3; ++page) {
        const std::string text = PageText(pdf, page);
        for (const char* answer : {"SOLUZIONI", "Conica:", "ELLISSE", "Fuoco", "Centro:"}) {
            EXPECT_EQ(text.find(answer), std::string::npos) << page << ": " << answer;
        }
    }
    // Each solution from its heading to its last element, on one page.
    const std::vector<std::string> solutions{
        "SOLUZIONI",
        "Esercizio 1",
        "Equazione: 5x² + 4xy + 8y² - 36 = 0",
        "Conica: ELLISSE",
        "Fuoco F1: (2 ; -1)",
        "Esercizio 2",
        "Conica: CIRCONFERENZA",
        "Centro: (2 ; -1)",
        "Raggio r = 3",
        "Equazione ridotta: X² + Y² = 9",
        "Esercizio 3",
        "Conica: PARABOLA",
        "Vertice: (2 ; 1)",
        "Fuoco: (3 ; 1)",
        "Direttrice: x = 1",
        "Esercizio 4",
        "Conica: IPERBOLE",
        "Equazione ridotta: X²/4 - Y² = 1",
        "Esercizio 5",
        "Conica: CIRCONFERENZA",
        "Raggio r = 3",
    };
    EXPECT_EQ(PagesOfTexts(pdf, solutions),
              (std::vector<int>{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6}));
}

fs::path WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
    return path;
}

TEST(Worksheet, WritesTheStudentsPagesOrTheSolutionsAlone) {
    const TempDir folder;
    const fs::path exercises = TRAVESI_SAMPLE_EXERCISES;
    const fs::path pdf = folder / "w.pdf";
    ToolRun run =
        RunConicTool({"--worksheet=" + pdf.string(), exercises.string(), "--no-solutions"});
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    EXPECT_EQ(run.Stdout + run.Stderr, "");
    EXPECT_EQ(PagesOf(pdf), 3);
    EXPECT_EQ(PageText(pdf, 3).find("SOLUZIONI"), std::string::npos);
    EXPECT_EQ(PagesOfTexts(pdf, {SAMPLE_EXERCISES.back()}), std::vector<int>{3});

    run = RunConicTool({"--solutions-only", "--worksheet=" + pdf.string(), exercises.string()});
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    EXPECT_EQ(PagesOf(pdf), 3);
    EXPECT_EQ(PageText(pdf, 1).rfind("SOLUZIONI", 0), 0u) << PageText(pdf, 1);
    EXPECT_EQ(PageText(pdf, 1).find("Nome:"), std::string::npos);
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"w.pdf"});
}

// Each exercise a lesson sets, worded as such, and its solution beside the conic's elements.
TEST(Worksheet, TheChaptersExercisesAreWordedAsTheyAreSet) {
    const TempDir folder;
    const fs::path exercises = WriteFile(
        folder / "esercizi.txt", "--from=parabola --points='0 5; 1 4; 2 5' --axis=vertical\n"
                                 "--tangents-from='0 -1' 1 0 0 0 -1 0\n"
                                 "'x²/25 + y²/16 = 1'\n"
                                 "--pencil='0 0 0 -2 -1 1; 1 0 0 0 0 -1' --tangent-to='2 1 1'\n"
                                 "--line='1 -1 1' 1 0 1 0 0 -25\n"
                                 "1 0 1 0 0 -4 --intersect='1 0 1 -4 0 0' --steps\n");
    const fs::path pdf = folder / "w.pdf";
    const ToolRun run = RunConicTool({"--worksheet=" + pdf.string(), exercises.string()});
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    const std::vector<std::string> texts{
        "1. Determina l'equazione della parabola con asse verticale passante per (0 ; 5), "
        "(1 ; 4) e (2 ; 5).",
        "2. Trova le tangenti alla conica x² - y = 0 condotte dal punto P(0 ; -1).",
        "3. Studia la conica x²/25 + y²/16 = 1: classificala,",
        "4. Studia il fascio di coniche kx² - 2x - y + (1 - k) = 0: trova i punti base,",
        "Trova le coniche del fascio tangenti alla retta 2x + y + 1 = 0.",
        "5. Determina la posizione della retta x - y + 1 = 0 rispetto alla conica "
        "x² + y² - 25 = 0 e trova i loro punti in comune.",
        "6. Studia la conica x² + y² - 4 = 0: classificala, trova centro e raggio e disegnala. "
        "Trova i punti in comune tra la conica x² + y² - 4 = 0 e la conica x² + y² - 4x = 0.",
        "SOLUZIONI",
        "Conica cercata: x² - 2x - y + 5 = 0",
        "y = 2x - 1",
        "Fuoco F1: (3 ; 0)",
        "k = 2: 2x² - 2x - y - 1 = 0",
        "lunghezza della corda = 7√2",
        "Punti comuni con x² + y² - 4x = 0: (1 ; -√3), (1 ; √3)",
        "Invarianti",
    };
    // In this order; a text missing or out of order has no page.
    const std::vector<int> pages = PagesOfTexts(pdf, texts);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_NE(pages[i], 0) << texts[i];
    }
}

TEST(Worksheet, ABadLineOrBadArgumentsGiveOneLineAndNoPdf) {
    const TempDir folder;
    const fs::path pdf = folder / "w.pdf";
    const fs::path bad = WriteFile(folder / "bad.txt", "titolo: prova\n"
                                                       "1 0 1 0 0 -4\n"
                                                       "# the next is wrong\n"
                                                       "1 0 1 0 0 quattro\n");
    const fs::path good = WriteFile(folder / "good.txt", "1 0 1 0 0 -4\n");
    struct BadCase {
        std::vector<std::string> Args;
        std::string Stderr;
    };
    const BadCase cases[] = {
        {{"--worksheet=" + pdf.string(), bad.string()},
         "travesi-conic: " + bad.string() + ":4: coefficient const: \"quattro\" is not a number\n"},
        {{"--worksheet=" + pdf.string(), (folder / "missing.txt").string()},
         "travesi-conic: cannot read " + (folder / "missing.txt").string() + "\n"},
        {{"--worksheet=" + (folder / "w.png").string(), good.string()},
         "travesi-conic: --worksheet wants a file name ending in .pdf, not \"" +
             (folder / "w.png").string() + "\"\n"},
        {{"--worksheet=" + pdf.string(), good.string(), "--json"},
         "travesi-conic: \"--json\" does not go with --worksheet (see --help)\n"},
        {{"--worksheet=" + pdf.string()},
         "travesi-conic: --worksheet wants one file of exercises, 0 given\n"},
        {{"--worksheet=" + pdf.string(), good.string(), "--no-solutions", "--solutions-only"},
         "travesi-conic: --no-solutions and --solutions-only leave nothing to write\n"},
    };
    for (const BadCase& c : cases) {
        const ToolRun run = RunConicTool(c.Args);
        EXPECT_EQ(run.ExitCode, 2) << c.Stderr;
        EXPECT_EQ(run.Stderr, c.Stderr);
        EXPECT_EQ(run.Stdout, "");
    }
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"bad.txt", "good.txt"}));
    const ToolRun unwritable =
        RunConicTool({"--worksheet=" + (folder / "missing" / "w.pdf").string(), good.string()});
    EXPECT_EQ(unwritable.ExitCode, 1);
    EXPECT_EQ(unwritable.Stderr.rfind("travesi-conic: cannot write " +
                                          (folder / "missing" / "w.pdf").string() + ": ",
                                      0),
              0u)
        << unwritable.Stderr;
}

} // namespace
