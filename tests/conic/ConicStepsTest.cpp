#include "conic/ConicSteps.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

ExactTerms Terms(const std::array<const char*, 6>& texts) {
    ExactTerms terms;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        terms[i] = *ParseRational(texts[i]);
    }
    return terms;
}

std::vector<StepSection> StepsOf(const std::array<const char*, 6>& texts) {
    const ExactTerms terms = Terms(texts);
    return ConicSteps(terms, AnalyseMatrix(terms));
}

std::vector<std::string> Titles(const std::vector<StepSection>& steps) {
    std::vector<std::string> titles;
    for (const StepSection& section : steps) {
        titles.push_back(section.Title);
    }
    return titles;
}

std::vector<std::string> LinesOf(const std::vector<StepSection>& steps, const std::string& title) {
    for (const StepSection& section : steps) {
        if (section.Title == title) {
            return section.Lines;
        }
    }
    return {"(no section " + title + ")"};
}

TEST(ConicSteps, EachKindHasThePartsOfItsWorking) {
    const struct {
        std::array<const char*, 6> Terms;
        std::vector<std::string> Titles;
    } cases[] = {
        {{"5", "4", "8", "-32", "-56", "80"},
         {"Equazione e matrice", "Invarianti e classificazione", "Centro", "Rotazione",
          "Traslazione ed equazione canonica", "Elementi notevoli"}},
        {{"1", "0", "0", "-2", "-1", "3"},
         {"Equazione e matrice", "Invarianti e classificazione", "Centro",
          "Completamento del quadrato", "Elementi notevoli"}},
        {{"1", "2", "1", "-3", "5", "1"},
         {"Equazione e matrice", "Invarianti e classificazione", "Centro", "Rotazione",
          "Equazione canonica", "Elementi notevoli"}},
        {{"1", "0", "1", "0", "0", "1"},
         {"Equazione e matrice", "Invarianti e classificazione", "Centro", "Rotazione",
          "Traslazione ed equazione canonica"}},
        {{"1", "0", "-1", "0", "0", "0"},
         {"Equazione e matrice", "Invarianti e classificazione", "Centro"}},
        {{"1", "0", "0", "0", "0", "-1"}, {"Equazione e matrice", "Invarianti e classificazione"}},
        {{"0", "0", "0", "1", "1", "0"}, {"Equazione e matrice", "Invarianti e classificazione"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Titles(StepsOf(c.Terms)), c.Titles) << c.Terms[0] << " " << c.Terms[1];
    }
}

TEST(ConicSteps, WorkedPartsOfSeveralKinds) {
    const struct {
        const char* Name;
        std::array<const char*, 6> Terms;
        const char* Title;
        std::vector<std::string> Lines;
    } cases[] = {
        {"parabola with b = 0, y of x",
         {"1", "0", "0", "-2", "-1", "3"},
         "Completamento del quadrato",
         {"b = 0: si ricava y e si completa il quadrato", "    y = x² - 2x + 3",
          "    y - 2 = (x - 1)²", "", "Vertice V = (1 ; 2)", "Forma ridotta: Y² = X"}},
        {"parabola with b = 0, x of y",
         {"0", "0", "2", "4", "-1", "1"},
         "Completamento del quadrato",
         {"b = 0: si ricava x e si completa il quadrato", "    x = -1/2·y² + 1/4·y - 1/4",
          "    x + 7/32 = -1/2·(y - 1/4)²", "", "Vertice V = (-7/32 ; 1/4)",
          "Forma ridotta: Y² = 2X"}},
        {"rotated parabola",
         {"1", "2", "1", "-3", "5", "1"},
         "Equazione canonica",
         {"Equazione canonica: I1·Y² = ±2·√(-I3/I1)·X", "    2Y² = 4√2·X", "",
          "Vertice V = (-5/32 ; -11/32)", "Forma ridotta: Y² = 2√2·X"}},
        {"rotated parabola's turn",
         {"1", "2", "1", "-3", "5", "1"},
         "Rotazione",
         {"a = c: Θ = 45°", "l'asse X lungo l'asse della parabola: Θ ≈ -45°", "",
          "Autovalori: le radici t1, t2 di t² - I1·t + I2 = 0", "    t² - 2t = 0",
          "    t1 = 0   t2 = 2"}},
        {"irrational eigenvalues: the decimals, X along the major axis",
         {"7", "-3", "2", "-5", "4", "-9"},
         "Traslazione ed equazione canonica",
         {"Termine noto dopo la traslazione: F' = I3 / I2 = -525/47", "",
          "Equazione canonica: t1·X² + t2·Y² + F' = 0",
          "    (9/2 + √34/2)·X² + (9/2 - √34/2)·Y² - 525/47 = 0", "",
          "Forma ridotta: X²/7.0495697101 + Y²/1.5063379404 = 1",
          "    (scambiando X e Y: X lungo l'asse maggiore)"}},
        {"imaginary ellipse",
         {"1", "0", "1", "0", "0", "1"},
         "Traslazione ed equazione canonica",
         {"Termine noto dopo la traslazione: F' = I3 / I2 = 1", "",
          "Equazione canonica: t1·X² + t2·Y² + F' = 0", "    X² + Y² + 1 = 0",
          "t1, t2 e F' dello stesso segno: nessun punto reale"}},
        {"equilateral hyperbola",
         {"1", "0", "-1", "0", "0", "-1"},
         "Invarianti e classificazione",
         {"Invarianti: I1 = a + c = 0   I2 = det A33 = -1   I3 = det A = 1", "",
          "I3 diverso da 0: la conica non è degenere", "I2 < 0: iperbole",
          "I1 = 0: iperbole equilatera", "", "La conica è: IPERBOLE"}},
        {"intersecting lines",
         {"1", "0", "-2", "0", "4", "-2"},
         "Invarianti e classificazione",
         {"Invarianti: I1 = a + c = -1   I2 = det A33 = -2   I3 = det A = 0", "",
          "I3 = 0: la conica è degenere", "I2 < 0: due rette incidenti", "    y = √2/2·x + 1",
          "    y = -√2/2·x + 1", "", "La conica è: IPERBOLE DEGENERE (due rette incidenti)"}},
        {"a double line",
         {"1", "2", "1", "2", "2", "1"},
         "Invarianti e classificazione",
         {"Invarianti: I1 = a + c = 2   I2 = det A33 = 0   I3 = det A = 0", "",
          "I3 = 0: la conica è degenere", "I2 = 0: due rette parallele, coincidenti o nessun punto",
          "    y = -x - 1", "", "La conica è: PARABOLA DEGENERE (una retta contata due volte)"}},
        {"a point",
         {"1", "0", "1", "-2", "-4", "5"},
         "Invarianti e classificazione",
         {"Invarianti: I1 = a + c = 2   I2 = det A33 = 1   I3 = det A = 0", "",
          "I3 = 0: la conica è degenere", "I2 > 0: un solo punto", "    il punto (1 ; 2)", "",
          "La conica è: ELLISSE DEGENERE (un solo punto)"}},
        {"first degree",
         {"0", "0", "0", "2", "4", "1"},
         "Invarianti e classificazione",
         {"Invarianti: I1 = a + c = 0   I2 = det A33 = 0   I3 = det A = 0", "",
          "a = b = c = 0: l'equazione è di primo grado", "    y = -1/2·x - 1/4", "",
          "La conica è: EQUAZIONE DI PRIMO GRADO (una retta)"}},
        {"typed decimals are exact fractions",
         {"2.5", "0", "0.1", "0", "0", "-1"},
         "Equazione e matrice",
         {"Equazione: 5/2·x² + 1/10·y² - 1 = 0",
          "a = 5/2   b = 0   c = 1/10   d = 0   e = 0   f = -1", "",
          "Matrice della conica (b/2, d/2, e/2 fuori dalla diagonale):",
          "        |  5/2     0   0  |", "    A = |    0  1/10   0  |",
          "        |    0     0  -1  |", "", "        |  5/2     0  |", "  A33 = |    0  1/10  |"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinesOf(StepsOf(c.Terms), c.Title), c.Lines) << c.Name;
    }
}

// The exact invariants classify a conic whose decimals overflow; the working says so.
TEST(ConicSteps, AnOverflowStopsAfterTheClassification) {
    const std::string text = "1" + std::string(47, '0') + "e63"; // 1e110
    const char* huge = text.c_str();
    const std::vector<StepSection> steps = StepsOf({huge, "0", huge, "0", "0", huge});
    ASSERT_EQ(steps.size(), 2u);
    const std::vector<std::string>& lines = steps[1].Lines;
    EXPECT_EQ(lines[lines.size() - 3],
              "I2 > 0: ellisse; I1·I3 > 0: ellisse immaginaria (insieme vuoto)");
    EXPECT_EQ(lines.back(), "I decimali di questa conica escono dal campo dei reali: OVERFLOW !");
}

// Invariants too long for one line of the screen go one a line.
TEST(ConicSteps, LongInvariantsTakeALineEach) {
    const std::vector<std::string> lines =
        LinesOf(StepsOf({"123456789.123", "0", "987654321.987", "1", "1", "-1"}),
                "Invarianti e classificazione");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Invarianti:");
    EXPECT_EQ(lines[1].rfind("  I1 = a + c = ", 0), 0u);
    EXPECT_EQ(lines[3].rfind("  I3 = det A = ", 0), 0u);
}

} // namespace
