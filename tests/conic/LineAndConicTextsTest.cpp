#include "conic/LineAndConicTexts.h"

#include <gtest/gtest.h>

namespace {

using Text = std::vector<std::string>;

TEST(LinePositionPage, WritesTheWorkingOfEachKindOfResolvent) {
    EXPECT_EQ(LinePositionPage({Rational(1, 4), 0, -1, 0, 0, -1}, {1, -2, 1}).Text,
              (Text{"retta: y = 0.5*x+0.5", "equazione risolvente: 2x + 5 = 0",
                    "equazione di primo grado", "posizione: SECANTE IN UN SOLO PUNTO",
                    "punto in comune:", "  (-5/2 ; -3/4)"}));
    EXPECT_EQ(
        LinePositionPage({1, 0, 1, 0, 0, -3}, {0, 1, -1}).Text,
        (Text{"retta: y = 1", "equazione risolvente: x² - 2 = 0", "Delta = 8", "posizione: SECANTE",
              "punti in comune:", "  (√2 ; 1) ≈ (1.4142135624 ; 1)",
              "  (-√2 ; 1) ≈ (-1.4142135624 ; 1)", "lunghezza della corda = 2√2 ≈ 2.8284271247"}));
    EXPECT_EQ(LinePositionPage({1, 0, 0, 0, 0, -1}, {1, 0, -3}).Text,
              (Text{"retta: x = 3", "equazione risolvente: 1 = 0", "equazione impossibile",
                    "posizione: NESSUN PUNTO IN COMUNE"}));
    EXPECT_EQ(LinePositionPage({1, 0, -1, 0, 0, 0}, {1, 1, 0}).Text,
              (Text{"retta: y = -x", "equazione risolvente: 0 = 0", "l'equazione è un'identità",
                    "posizione: LA RETTA APPARTIENE ALLA CONICA"}));
}

TEST(LinePositionPage, GivesTheDrawingTheLineAndItsPoints) {
    const LinePage page = LinePositionPage({1, 0, 0, 0, -1, 0}, {0, 1, -4});
    ASSERT_EQ(page.Figure.Lines.size(), 1u);
    EXPECT_EQ(page.Figure.Lines[0].b, 1);
    EXPECT_EQ(page.Figure.Lines[0].c, -4);
    ASSERT_EQ(page.Figure.Points.size(), 2u);
    EXPECT_EQ(page.Figure.Points[1].X, -2);
    EXPECT_EQ(page.Text.back(),
              "area del segmento parabolico = 4/3 del triangolo inscritto = 32/3 ≈ 10.666666667");
}

TEST(TangentsFromPointPage, SaysWhereThePointIsAndWhyATangentIsMissing) {
    EXPECT_EQ(TangentsFromPointPage({1, 0, -1, 0, 0, -1}, 2, 2).Text,
              (Text{"punto: P(2 ; 2)", "fascio di rette per P: y - 2 = m·(x - 2)",
                    "equazione risolvente: (m² - 1)x² - (4m² - 4m)x + 4m² - 8m + 5 = 0",
                    "Delta = 0:  3m² - 8m + 5 = 0", "m = 5/3 ≈ 1.6666666667",
                    "m = 1: la retta è parallela a un asintoto, non è tangente",
                    "retta verticale x = 2: y² - 3 = 0, Delta = 12: non tangente",
                    "tangente:", "  y = 5/3·x - 4/3", "    punto di contatto (5/4 ; 3/4)",
                    "una sola tangente: l'altra retta sarebbe parallela a un asintoto"}));
    EXPECT_EQ(TangentsFromPointPage({1, 0, 1, 0, 0, -25}, 3, 4).Text,
              (Text{"punto: P(3 ; 4)", "il punto appartiene alla conica",
                    "tangente (per sdoppiamento): y = -3/4·x + 25/4"}));
    EXPECT_EQ(TangentsFromPointPage({1, 0, 0, 0, -1, 0}, 0, 1).Text,
              (Text{"punto: P(0 ; 1)", "fascio di rette per P: y - 1 = m·x",
                    "equazione risolvente: x² - mx - 1 = 0", "Delta = 0:  m² + 4 = 0",
                    "nessuna soluzione reale",
                    "retta verticale x = 0: y = 0, equazione di primo grado: non tangente",
                    "nessuna tangente: il punto è interno alla conica"}));
    EXPECT_EQ(TangentsFromPointPage({1, 0, -1, 0, 0, 0}, 1, 0).Text,
              (Text{"punto: P(1 ; 0)", "le tangenti non sono definite per questa conica"}));
}

TEST(TangentsParallelPage, WorksThePencilOfParallels) {
    EXPECT_EQ(TangentsParallelPage({1, 0, 1, 0, 0, -4}, {3, 0, 1}).Text,
              (Text{"direzione: x = 0", "fascio di rette parallele: x = q",
                    "equazione risolvente: y² + q² - 4 = 0", "Delta = 0:  q² - 4 = 0", "q = 2",
                    "q = -2", "tangenti:", "  x = 2", "    punto di contatto (2 ; 0)", "  x = -2",
                    "    punto di contatto (-2 ; 0)"}));
    EXPECT_EQ(TangentsParallelPage({1, 0, 0, 0, -1, 0}, {1, 0, 0}).Text,
              (Text{"direzione: x = 0",
                    "nessuna tangente: la direzione è parallela all'asse della parabola"}));
    EXPECT_EQ(TangentsParallelPage({1, 0, -1, 0, 0, -1}, {1, -2, 0}).Text,
              (Text{"direzione: y = 0.5*x", "fascio di rette parallele: y = 1/2·x + q",
                    "equazione risolvente: 3x² - 4qx - 4q² - 4 = 0", "Delta = 0:  4q² + 3 = 0",
                    "nessuna soluzione reale", "nessuna tangente in questa direzione"}));
}

} // namespace
