#include "conic/ConicAnalysis.h"
#include "conic/ConicFromAsymptotes.h"
#include "conic/ConicFromDistances.h"
#include "conic/ConicFromPoints.h"
#include "platform/Cp437.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

Rational Q(long top, long bottom = 1) {
    return Rational(top, bottom);
}

ExactPoint P(Rational x, Rational y) {
    return {std::move(x), std::move(y)};
}

ExactLine L(Rational a, Rational b, Rational c) {
    return {std::move(a), std::move(b), std::move(c)};
}

Rational ValueAt(const ExactTerms& t, const ExactPoint& p) {
    return t[0] * p.X * p.X + t[1] * p.X * p.Y + t[2] * p.Y * p.Y + t[3] * p.X + t[4] * p.Y + t[5];
}

const FoundConic& Conic(const ConditionOutcome& outcome) {
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
        ADD_FAILURE() << "refused: " << refusal->Reason;
        static const FoundConic none{};
        return none;
    }
    return std::get<FoundConic>(outcome);
}

std::string Equation(const ConditionOutcome& outcome) {
    return ExactEquationText(Conic(outcome).Terms);
}

std::string Reason(const ConditionOutcome& outcome) {
    const Refusal* refusal = std::get_if<Refusal>(&outcome);
    return refusal ? refusal->Reason : "(found " + Equation(outcome) + ")";
}

AnalysisResults Analysed(const ConditionOutcome& outcome) {
    return AnalyseMatrix(MatrixOf(Conic(outcome).Terms));
}

constexpr double NEAR = 1e-9;

bool HasPoint(const std::vector<PlanePoint>& points, PlanePoint wanted) {
    return std::any_of(points.begin(), points.end(), [&](PlanePoint p) {
        return std::hypot(p.X - wanted.X, p.Y - wanted.Y) < NEAR;
    });
}

// The same line, whatever its scale.
bool HasLine(const std::vector<LineCoeffs>& lines, const ExactLine& wanted) {
    const double a = ToDouble(wanted.A), b = ToDouble(wanted.B), c = ToDouble(wanted.C);
    return std::any_of(lines.begin(), lines.end(), [&](LineCoeffs l) {
        return std::fabs(l.a * b - l.b * a) < NEAR && std::fabs(l.a * c - l.c * a) < NEAR &&
               std::fabs(l.b * c - l.c * b) < NEAR;
    });
}

PlanePoint Approximate(const ExactPoint& p) {
    return {ToDouble(p.X), ToDouble(p.Y)};
}

TEST(IntegerTerms, ClearsTheDenominatorsAndTheCommonFactorAndMakesTheFirstTermPositive) {
    EXPECT_EQ(ExactEquationText(IntegerTerms({0, Q(-1, 2), Q(3, 4), 0, Q(-3, 2), 6})),
              "2xy - 3y² + 6y - 24 = 0");
    EXPECT_EQ(ExactEquationText(IntegerTerms({4, 0, 4, 0, 0, -8})), "x² + y² - 2 = 0");
    EXPECT_EQ(ExactEquationText(IntegerTerms({0, 0, 0, 0, 0, 0})), "0 = 0");
    EXPECT_EQ(LinearText({Q(1, 2), -1, Q(-3, 4)}, {"x", "y", ""}), "(1/2)x - y - 3/4");
}

TEST(ConicThroughFivePoints, SolvesTheSystemOfTheSixCoefficients) {
    const struct {
        std::array<ExactPoint, 5> Points;
        const char* Equation;
        ConicKind Kind;
    } cases[] = {
        // A rotated ellipse.
        {{P(2, 1), P(1, 2), P(-2, -1), P(-1, -2), P(1, -3)},
         "x² + xy + y² - 7 = 0",
         ConicKind::Ellipse},
        // Three on a line: the pair of lines.
        {{P(0, 0), P(1, 0), P(2, 0), P(0, 1), P(0, 2)}, "xy = 0", ConicKind::IntersectingLines},
        {{P(0, 0), P(1, Q(1, 2)), P(-1, Q(1, 2)), P(2, 2), P(3, Q(9, 2))},
         "x² - 2y = 0",
         ConicKind::Parabola},
        {{P(1, 0), P(-1, 0), P(0, 1), P(0, -1), P(Q(3, 5), Q(4, 5))},
         "x² + y² - 1 = 0",
         ConicKind::Circle},
    };
    for (const auto& c : cases) {
        const ConditionOutcome outcome = ConicThroughFivePoints(c.Points);
        EXPECT_EQ(Equation(outcome), c.Equation);
        for (const ExactPoint& p : c.Points) {
            EXPECT_EQ(ValueAt(Conic(outcome).Terms, p), 0) << c.Equation;
        }
        EXPECT_EQ(Analysed(outcome).Kind, c.Kind) << c.Equation;
    }
}

TEST(ConicThroughFivePoints, WritesOneEquationAPoint) {
    const FoundConic found =
        Conic(ConicThroughFivePoints({P(2, 1), P(1, 2), P(-2, -1), P(-1, -2), P(1, -3)}));
    const std::vector<std::string> working{
        "ax² + bxy + cy² + dx + ey + f = 0 per i cinque punti:",
        "P1(2 ; 1):  4a + 2b + c + 2d + e + f = 0",
        "P2(1 ; 2):  a + 2b + 4c + d + 2e + f = 0",
        "P3(-2 ; -1):  4a + 2b + c - 2d - e + f = 0",
        "P4(-1 ; -2):  a + 2b + 4c - d - 2e + f = 0",
        "P5(1 ; -3):  a - 3b + 9c + d - 3e + f = 0",
        "Il sistema ha rango 5: una sola conica, a meno di un fattore:",
        "a = 1, b = 1, c = 1, d = 0, e = 0, f = -7"};
    EXPECT_EQ(found.Working, working);
}

TEST(ConicThroughPoints, RefusesPointsThatDetermineNoSingleConic) {
    EXPECT_EQ(Reason(ConicThroughFivePoints({P(0, 0), P(1, 1), P(2, 2), P(3, 3), P(0, 1)})),
              "quattro punti sono allineati (P1, P2, P3, P4): per essi passano infinite coniche");
    EXPECT_EQ(Reason(ConicThroughFivePoints({P(0, 1), P(1, 0), P(2, 0), P(3, 0), P(5, 0)})),
              "quattro punti sono allineati (P2, P3, P4, P5): per essi passano infinite coniche");
    EXPECT_EQ(Reason(ConicThroughFivePoints({P(0, 0), P(1, 5), P(2, 7), P(1, 5), P(4, 1)})),
              "i punti P2 e P4 coincidono");
    EXPECT_EQ(Reason(CircleThroughThreePoints({P(0, 0), P(1, 2), P(Q(-1, 2), -1)})),
              "i tre punti sono allineati: nessuna circonferenza passa per essi");
    EXPECT_EQ(Reason(CircleThroughThreePoints({P(3, 3), P(1, 2), P(3, 3)})),
              "i punti P1 e P3 coincidono");
    EXPECT_EQ(
        Reason(ParabolaThroughThreePoints({P(0, 0), P(1, 2), P(1, 3)}, ParabolaAxis::Vertical)),
        "i punti P2 e P3 hanno la stessa ascissa: nessuna parabola con asse verticale "
        "passa per essi");
    EXPECT_EQ(
        Reason(ParabolaThroughThreePoints({P(0, 4), P(1, 2), P(7, 4)}, ParabolaAxis::Horizontal)),
        "i punti P1 e P3 hanno la stessa ordinata: nessuna parabola con asse orizzontale "
        "passa per essi");
    for (ParabolaAxis axis : {ParabolaAxis::Vertical, ParabolaAxis::Horizontal}) {
        EXPECT_EQ(Reason(ParabolaThroughThreePoints({P(0, 1), P(1, 3), P(2, 5)}, axis)),
                  "i tre punti sono allineati: per essi passa una retta, non una parabola");
    }
}

TEST(CircleThroughThreePoints, GivesTheCentreAndTheRadiusBack) {
    const struct {
        std::array<ExactPoint, 3> Points;
        const char* Equation;
        PlanePoint Centre;
        double Radius;
    } cases[] = {
        {{P(0, 0), P(2, 0), P(0, 4)}, "x² + y² - 2x - 4y = 0", {1, 2}, std::sqrt(5.0)},
        {{P(Q(1, 2), 0), P(0, Q(1, 2)), P(Q(-1, 2), 0)}, "4x² + 4y² - 1 = 0", {0, 0}, 0.5},
        {{P(4, 5), P(-2, -3), P(4, -3)}, "x² + y² - 2x - 2y - 23 = 0", {1, 1}, 5},
    };
    for (const auto& c : cases) {
        const ConditionOutcome outcome = CircleThroughThreePoints(c.Points);
        EXPECT_EQ(Equation(outcome), c.Equation);
        const AnalysisResults analysis = Analysed(outcome);
        ASSERT_EQ(analysis.Kind, ConicKind::Circle) << c.Equation;
        EXPECT_NEAR(analysis.CentreX, c.Centre.X, NEAR);
        EXPECT_NEAR(analysis.CentreY, c.Centre.Y, NEAR);
        EXPECT_NEAR(analysis.CircleRadius, c.Radius, NEAR);
    }
    const std::vector<std::string> working{"x² + y² + ax + by + c = 0 per i tre punti:",
                                           "P1(0 ; 0):  c = 0",
                                           "P2(2 ; 0):  2a + c = -4",
                                           "P3(0 ; 4):  4b + c = -16",
                                           "a = -2, b = -4, c = 0",
                                           "Centro (1 ; 2), raggio² = a²/4 + b²/4 - c = 5"};
    EXPECT_EQ(Conic(CircleThroughThreePoints({P(0, 0), P(2, 0), P(0, 4)})).Working, working);
}

TEST(ParabolaThroughThreePoints, SolvesForTheThreeCoefficientsOfItsAxis) {
    const struct {
        std::array<ExactPoint, 3> Points;
        ParabolaAxis Axis;
        const char* Equation;
        PlanePoint Vertex;
    } cases[] = {
        {{P(0, 5), P(1, 4), P(2, 5)}, ParabolaAxis::Vertical, "x² - 2x - y + 5 = 0", {1, 4}},
        {{P(5, 0), P(4, 1), P(5, 2)}, ParabolaAxis::Horizontal, "y² - x - 2y + 5 = 0", {4, 1}},
        // The first coefficient made positive.
        {{P(0, 0), P(1, -1), P(-1, -1)}, ParabolaAxis::Vertical, "x² + y = 0", {0, 0}},
        {{P(0, 0), P(Q(1, 2), Q(1, 4)), P(2, -1)},
         ParabolaAxis::Vertical,
         "4x² - 5x + 6y = 0",
         {0.625, 25.0 / 96}},
    };
    for (const auto& c : cases) {
        const ConditionOutcome outcome = ParabolaThroughThreePoints(c.Points, c.Axis);
        EXPECT_EQ(Equation(outcome), c.Equation);
        const AnalysisResults analysis = Analysed(outcome);
        ASSERT_TRUE(analysis.Vertex) << c.Equation;
        EXPECT_NEAR(analysis.Vertex->X, c.Vertex.X, NEAR) << c.Equation;
        EXPECT_NEAR(analysis.Vertex->Y, c.Vertex.Y, NEAR) << c.Equation;
    }
    const std::vector<std::string> working{
        "y = ax² + bx + c per i tre punti:", "P1(0 ; 5):  c = 5", "P2(1 ; 4):  a + b + c = 4",
        "P3(2 ; 5):  4a + 2b + c = 5", "a = 1, b = -2, c = 5:  y = x² - 2x + 5"};
    EXPECT_EQ(Conic(ParabolaThroughThreePoints({P(0, 5), P(1, 4), P(2, 5)}, ParabolaAxis::Vertical))
                  .Working,
              working);
    EXPECT_EQ(
        Conic(ParabolaThroughThreePoints({P(5, 0), P(4, 1), P(5, 2)}, ParabolaAxis::Horizontal))
            .Working.back(),
        "a = 1, b = -2, c = 5:  x = y² - 2y + 5");
}

TEST(CircleFromCentreAndRadius, WritesTheSquaresOfTheDifferences) {
    const FoundConic found = Conic(CircleFromCentreAndRadius(P(1, -2), 3));
    EXPECT_EQ(ExactEquationText(found.Terms), "x² + y² - 2x + 4y - 4 = 0");
    EXPECT_EQ(found.Working.back(), "(x - 1)² + (y + 2)² = 9");
    EXPECT_EQ(Equation(CircleFromCentreAndRadius(P(Q(1, 2), 0), Q(1, 2))), "x² + y² - x = 0");
    EXPECT_EQ(Reason(CircleFromCentreAndRadius(P(0, 0), 0)), "il raggio deve essere positivo");
}

TEST(ConicFromFocusAndDirectrix, GivesTheFocusTheDirectrixAndTheEccentricityBack) {
    const struct {
        ExactPoint Focus;
        ExactLine Directrix;
        Rational E;
        const char* Equation;
        ConicKind Kind;
    } cases[] = {
        {P(0, Q(1, 4)), L(0, 1, Q(1, 4)), 1, "x² - y = 0", ConicKind::Parabola},
        // An oblique directrix.
        {P(0, 0), L(1, 1, -2), 1, "x² - 2xy + y² + 4x + 4y - 4 = 0", ConicKind::Parabola},
        {P(3, 0), L(3, 0, -25), Q(3, 5), "16x² + 25y² - 400 = 0", ConicKind::Ellipse},
        {P(1, 1), L(1, 1, 0), 2, "x² + 4xy + y² + 2x + 2y - 2 = 0", ConicKind::Hyperbola},
        {P(2, -1), L(Q(3, 2), 2, 5), Q(1, 2), "91x² - 24xy + 84y² - 460x + 120y + 400 = 0",
         ConicKind::Ellipse},
    };
    for (const auto& c : cases) {
        const ConditionOutcome outcome = ConicFromFocusAndDirectrix(c.Focus, c.Directrix, c.E);
        EXPECT_EQ(Equation(outcome), c.Equation);
        const AnalysisResults analysis = Analysed(outcome);
        EXPECT_EQ(analysis.Kind, c.Kind) << c.Equation;
        EXPECT_TRUE(HasPoint(analysis.Foci, Approximate(c.Focus))) << c.Equation;
        EXPECT_TRUE(HasLine(analysis.Directrices, c.Directrix)) << c.Equation;
        ASSERT_TRUE(analysis.Eccentricity) << c.Equation;
        EXPECT_NEAR(*analysis.Eccentricity, ToDouble(c.E), NEAR) << c.Equation;
    }
    const std::vector<std::string> working{
        "Fuoco F(0 ; 1/4), direttrice 4y + 1 = 0, e = 1: una parabola",
        "PF² = e²·d(P, direttrice)²:", "x² + (y - 1/4)² = (4y + 1)²/16"};
    EXPECT_EQ(Conic(ConicFromFocusAndDirectrix(P(0, Q(1, 4)), L(0, 1, Q(1, 4)), 1)).Working,
              working);
    EXPECT_EQ(Conic(ConicFromFocusAndDirectrix(P(3, 0), L(3, 0, -25), Q(3, 5))).Working.back(),
              "(x - 3)² + y² = (9/25)·(3x - 25)²/9");
}

TEST(ConicFromFocusAndDirectrix, RefusesWhatDeterminesNoConic) {
    EXPECT_EQ(Reason(ConicFromFocusAndDirectrix(P(1, 1), L(1, -1, 0), 1)),
              "il fuoco è sulla direttrice: la conica degenera");
    EXPECT_EQ(Reason(ConicFromFocusAndDirectrix(P(1, 1), L(0, 0, 3), 1)),
              "la direttrice non è una retta: a e b sono entrambi 0");
    EXPECT_EQ(Reason(ConicFromFocusAndDirectrix(P(1, 1), L(1, 0, 0), 0)),
              "l'eccentricità deve essere positiva");
    EXPECT_EQ(Reason(ConicFromFocusAndDirectrix(P(1, 1), L(1, 0, 0), Q(-1, 2))),
              "l'eccentricità deve essere positiva");
}

TEST(ParabolaFromVertexAndFocus, ReflectsTheFocusInTheVertexForTheDirectrix) {
    const struct {
        ExactPoint Vertex, Focus;
        const char* Equation;
    } cases[] = {
        {P(0, 0), P(0, Q(1, 4)), "x² - y = 0"},
        {P(0, 0), P(1, 1), "x² - 2xy + y² - 8x - 8y = 0"},
        {P(1, 4), P(1, Q(17, 4)), "x² - 2x - y + 5 = 0"},
        {P(2, 0), P(-1, 0), "y² + 12x - 24 = 0"},
    };
    for (const auto& c : cases) {
        const ConditionOutcome outcome = ParabolaFromVertexAndFocus(c.Vertex, c.Focus);
        EXPECT_EQ(Equation(outcome), c.Equation);
        const AnalysisResults analysis = Analysed(outcome);
        ASSERT_TRUE(analysis.Vertex) << c.Equation;
        EXPECT_TRUE(HasPoint({*analysis.Vertex}, Approximate(c.Vertex))) << c.Equation;
        EXPECT_TRUE(HasPoint(analysis.Foci, Approximate(c.Focus))) << c.Equation;
    }
    const FoundConic found = Conic(ParabolaFromVertexAndFocus(P(0, 0), P(1, 1)));
    EXPECT_EQ(found.Working[0], "V(0 ; 0), F(1 ; 1): la direttrice è perpendicolare a VF per "
                                "D(-1 ; -1),");
    EXPECT_EQ(found.Working[1], "simmetrico di F rispetto a V: x + y + 2 = 0");
    EXPECT_EQ(Reason(ParabolaFromVertexAndFocus(P(1, 2), P(1, 2))),
              "il vertice e il fuoco coincidono");
}

TEST(CentralConicFromFoci, TakesTheSemiAxisFromEachDatum) {
    const struct {
        CentralKind Kind;
        ExactPoint First, Second;
        FociDatum Datum;
        const char* Equation;
    } cases[] = {
        {CentralKind::Ellipse, P(-3, 0), P(3, 0), EccentricityDatum{Q(3, 5)},
         "16x² + 25y² - 400 = 0"},
        {CentralKind::Ellipse, P(3, 0), P(-3, 0), SemiAxisDatum{5}, "16x² + 25y² - 400 = 0"},
        {CentralKind::Ellipse, P(-3, 0), P(3, 0), P(4, Q(12, 5)), "16x² + 25y² - 400 = 0"},
        {CentralKind::Ellipse, P(-3, 0), P(3, 0), P(0, -4), "16x² + 25y² - 400 = 0"},
        // Foci on neither axis nor a parallel to one.
        {CentralKind::Ellipse, P(1, 1), P(-1, -1), SemiAxisDatum{2}, "3x² - 2xy + 3y² - 8 = 0"},
        {CentralKind::Ellipse, P(0, 0), P(2, 4), EccentricityDatum{Q(1, 2)},
         "19x² - 4xy + 16y² - 30x - 60y - 225 = 0"},
        {CentralKind::Hyperbola, P(-5, 0), P(5, 0), SemiAxisDatum{3}, "16x² - 9y² - 144 = 0"},
        {CentralKind::Hyperbola, P(-5, 0), P(5, 0), EccentricityDatum{Q(5, 3)},
         "16x² - 9y² - 144 = 0"},
        {CentralKind::Hyperbola, P(-5, 0), P(5, 0), P(5, Q(16, 3)), "16x² - 9y² - 144 = 0"},
        // A vertex lies between the foci.
        {CentralKind::Hyperbola, P(-5, 0), P(5, 0), P(-3, 0), "16x² - 9y² - 144 = 0"},
        {CentralKind::Hyperbola, P(1, 1), P(-1, -1), SemiAxisDatum{1}, "2xy - 1 = 0"},
        {CentralKind::Hyperbola, P(1, 1), P(-1, -1), P(1, Q(1, 2)), "2xy - 1 = 0"},
    };
    for (const auto& c : cases) {
        const ConditionOutcome outcome = CentralConicFromFoci(c.Kind, c.First, c.Second, c.Datum);
        EXPECT_EQ(Equation(outcome), c.Equation);
        const AnalysisResults analysis = Analysed(outcome);
        EXPECT_EQ(analysis.Kind,
                  c.Kind == CentralKind::Ellipse ? ConicKind::Ellipse : ConicKind::Hyperbola)
            << c.Equation;
        EXPECT_TRUE(HasPoint(analysis.Foci, Approximate(c.First))) << c.Equation;
        EXPECT_TRUE(HasPoint(analysis.Foci, Approximate(c.Second))) << c.Equation;
        if (const ExactPoint* p = std::get_if<ExactPoint>(&c.Datum)) {
            EXPECT_EQ(ValueAt(Conic(outcome).Terms, *p), 0) << c.Equation;
        }
    }
}

TEST(CentralConicFromFoci, WritesTheDefinitionAndTheReducedEquation) {
    const std::vector<std::string> byEccentricity{
        "Fuochi F1(-3 ; 0), F2(3 ; 0): centro (0 ; 0), c² = F1F2²/4 = 9",
        "e = c/a = 3/5:  a² = c²/e² = 25", "b² = a² - c² = 16",
        "PF1 + PF2 = 2a; dal centro, con l'asse X sui fuochi: X²/25 + Y²/16 = 1"};
    EXPECT_EQ(Conic(CentralConicFromFoci(CentralKind::Ellipse, P(-3, 0), P(3, 0),
                                         EccentricityDatum{Q(3, 5)}))
                  .Working,
              byEccentricity);
    EXPECT_EQ(Conic(CentralConicFromFoci(CentralKind::Ellipse, P(-3, 0), P(3, 0), P(4, Q(12, 5))))
                  .Working[1],
              "P(4 ; 12/5):  PF1 + PF2 = 37/5 + 13/5 = 2a = 10,  a² = 25");
    const FoundConic hyperbola =
        Conic(CentralConicFromFoci(CentralKind::Hyperbola, P(1, 1), P(-1, -1), P(1, Q(1, 2))));
    EXPECT_EQ(hyperbola.Working[1], "P(1 ; 1/2):  |PF1 - PF2| = |1/2 - 5/2| = 2a = 2,  a² = 1");
    EXPECT_EQ(hyperbola.Working[3],
              "|PF1 - PF2| = 2a; dal centro, con l'asse X sui fuochi: X²/1 - Y²/1 = 1");
}

TEST(CentralConicFromFoci, RefusesEachImpossibleDatum) {
    const struct {
        CentralKind Kind;
        ExactPoint First, Second;
        FociDatum Datum;
        const char* Reason;
    } cases[] = {
        {CentralKind::Ellipse, P(1, 1), P(1, 1), SemiAxisDatum{2}, "i due fuochi coincidono"},
        {CentralKind::Ellipse, P(-3, 0), P(3, 0), SemiAxisDatum{0},
         "il semiasse deve essere positivo"},
        {CentralKind::Ellipse, P(-3, 0), P(3, 0), SemiAxisDatum{3},
         "a = 3 non supera c = 3: in un'ellisse a > c"},
        {CentralKind::Ellipse, P(0, 0), P(4, 6), SemiAxisDatum{2},
         "a = 2 non supera c = √13: in un'ellisse a > c"},
        {CentralKind::Hyperbola, P(-3, 0), P(3, 0), SemiAxisDatum{4},
         "a = 4 non è minore di c = 3: in un'iperbole a < c"},
        {CentralKind::Ellipse, P(-3, 0), P(3, 0), EccentricityDatum{1},
         "e = 1: l'eccentricità di un'ellisse è minore di 1"},
        {CentralKind::Hyperbola, P(-3, 0), P(3, 0), EccentricityDatum{Q(1, 2)},
         "e = 1/2: l'eccentricità di un'iperbole è maggiore di 1"},
        {CentralKind::Hyperbola, P(-3, 0), P(3, 0), EccentricityDatum{-2},
         "l'eccentricità deve essere positiva"},
        {CentralKind::Ellipse, P(-3, 0), P(3, 0), P(1, 0),
         "il punto è sul segmento dei fuochi: PF1 + PF2 = F1F2, l'ellisse degenera"},
        {CentralKind::Ellipse, P(-3, 0), P(3, 0), P(3, 0),
         "il punto è sul segmento dei fuochi: PF1 + PF2 = F1F2, l'ellisse degenera"},
        {CentralKind::Hyperbola, P(1, 1), P(2, 2), P(5, 5),
         "il punto è sulla retta dei fuochi ma non fra di essi: |PF1 - PF2| = F1F2, l'iperbole "
         "degenera"},
        {CentralKind::Hyperbola, P(-3, 0), P(3, 0), P(0, 7),
         "il punto è equidistante dai fuochi: |PF1 - PF2| = 0, l'iperbole degenera"},
        {CentralKind::Ellipse, P(-1, 0), P(1, 0), P(1, 1),
         "con questo punto a² = 3/2 + √5/2 non è razionale: nessuna equazione a coefficienti "
         "interi"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Reason(CentralConicFromFoci(c.Kind, c.First, c.Second, c.Datum)), c.Reason);
    }
}

TEST(HyperbolaFromAsymptotes, GivesTheAsymptotesAndThePointBack) {
    const struct {
        ExactLine First, Second;
        ExactPoint Point;
        const char* Equation;
    } cases[] = {
        {L(1, 0, -1), L(0, 1, -1), P(2, 4), "xy - x - y - 2 = 0"},
        {L(1, -1, 0), L(2, 2, 0), P(2, 1), "x² - y² - 3 = 0"},
        {L(2, -1, 0), L(0, 3, 0), P(1, 1), "2xy - y² - 1 = 0"},
        {L(Q(1, 2), Q(1, 3), -1), L(1, -1, 0), P(1, 0), "3x² - xy - 2y² - 6x + 6y + 3 = 0"},
    };
    for (const auto& c : cases) {
        const ConditionOutcome outcome = HyperbolaFromAsymptotes(c.First, c.Second, c.Point);
        EXPECT_EQ(Equation(outcome), c.Equation);
        EXPECT_EQ(ValueAt(Conic(outcome).Terms, c.Point), 0) << c.Equation;
        const AnalysisResults analysis = Analysed(outcome);
        EXPECT_EQ(analysis.Kind, ConicKind::Hyperbola) << c.Equation;
        EXPECT_TRUE(HasLine(analysis.Asymptotes, c.First)) << c.Equation;
        EXPECT_TRUE(HasLine(analysis.Asymptotes, c.Second)) << c.Equation;
    }
    const std::vector<std::string> working{
        "Asintoti x - 1 = 0 e y - 1 = 0, non paralleli:", "(x - 1)(y - 1) = k",
        "per P(2 ; 4):  k = 1·3 = 3", "(x - 1)(y - 1) = 3"};
    EXPECT_EQ(Conic(HyperbolaFromAsymptotes(L(1, 0, -1), L(0, 1, -1), P(2, 4))).Working, working);
    EXPECT_EQ(Reason(HyperbolaFromAsymptotes(L(1, 2, 0), L(-2, -4, 5), P(0, 1))),
              "gli asintoti sono paralleli: nessuna iperbole li ha entrambi");
    EXPECT_EQ(Reason(HyperbolaFromAsymptotes(L(1, 0, -1), L(0, 1, -1), P(3, 1))),
              "il punto è su un asintoto: per esso passa solo la coppia di rette");
    EXPECT_EQ(Reason(HyperbolaFromAsymptotes(L(0, 0, 1), L(0, 1, -1), P(3, 2))),
              "un asintoto non è una retta: a e b sono entrambi 0");
}

TEST(HomographicFunction, IsTheEquilateralHyperbolaOfItsAsymptotes) {
    const ConditionOutcome outcome = HomographicFunction(1, 2, 1, -1);
    EXPECT_EQ(Equation(outcome), "xy - x - y - 2 = 0");
    const AnalysisResults analysis = Analysed(outcome);
    EXPECT_TRUE(analysis.Equilateral);
    EXPECT_TRUE(HasLine(analysis.Asymptotes, L(1, 0, -1)));
    EXPECT_TRUE(HasLine(analysis.Asymptotes, L(0, 1, -1)));
    const double r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
    EXPECT_TRUE(HasPoint(analysis.Vertices, {1 + r3, 1 + r3}));
    EXPECT_TRUE(HasPoint(analysis.Vertices, {1 - r3, 1 - r3}));
    EXPECT_TRUE(HasPoint(analysis.Foci, {1 + r6, 1 + r6}));
    EXPECT_TRUE(HasPoint(analysis.Foci, {1 - r6, 1 - r6}));
    const std::vector<std::string> working{
        "y = (x + 2)/(x - 1), con c = 1 e ad - bc = -3 diversi da 0", "y(x - 1) = x + 2",
        "asintoti x = 1 e y = 1, centro (1 ; 1)"};
    EXPECT_EQ(Conic(outcome).Working, working);
    EXPECT_EQ(Equation(HomographicFunction(0, 1, 1, 0)), "xy - 1 = 0");
    EXPECT_EQ(Equation(HomographicFunction(Q(1, 2), 0, -2, 3)), "4xy + x - 6y = 0");
    EXPECT_EQ(Reason(HomographicFunction(2, 4, 1, 2)),
              "ad - bc = 0: la funzione è la retta y = 2 privata del punto di ascissa -2");
    EXPECT_EQ(Reason(HomographicFunction(2, 4, 0, 2)), "c = 0: la funzione è la retta y = x + 2");
    EXPECT_EQ(Reason(HomographicFunction(2, 4, 0, 0)),
              "c = d = 0: il denominatore è nullo, la funzione non è definita");
}

// The screens write the working and the reasons on the PC's code page.
TEST(ConditionTexts, HaveEveryCharacterOnThePcCodePage) {
    const ConditionOutcome outcomes[] = {
        ConicThroughFivePoints({P(2, 1), P(1, 2), P(-2, -1), P(-1, -2), P(1, -3)}),
        ConicThroughFivePoints({P(0, 0), P(1, 1), P(2, 2), P(3, 3), P(0, 1)}),
        CircleThroughThreePoints({P(0, 0), P(2, 0), P(0, 4)}),
        ParabolaThroughThreePoints({P(0, 0), P(1, 2), P(1, 3)}, ParabolaAxis::Horizontal),
        CircleFromCentreAndRadius(P(1, -2), 3),
        ConicFromFocusAndDirectrix(P(2, -1), L(Q(3, 2), 2, 5), Q(1, 2)),
        ConicFromFocusAndDirectrix(P(1, 1), L(1, 0, 0), 0),
        ParabolaFromVertexAndFocus(P(0, 0), P(1, 1)),
        CentralConicFromFoci(CentralKind::Hyperbola, P(1, 1), P(-1, -1), P(1, Q(1, 2))),
        CentralConicFromFoci(CentralKind::Ellipse, P(0, 0), P(4, 6), SemiAxisDatum{2}),
        CentralConicFromFoci(CentralKind::Ellipse, P(-1, 0), P(1, 0), P(1, 1)),
        CentralConicFromFoci(CentralKind::Hyperbola, P(-3, 0), P(3, 0), EccentricityDatum{Q(1, 2)}),
        HyperbolaFromAsymptotes(L(1, 0, -1), L(0, 1, -1), P(2, 4)),
        HomographicFunction(1, 2, 1, -1),
        HomographicFunction(2, 4, 1, 2),
    };
    for (const ConditionOutcome& outcome : outcomes) {
        if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
            EXPECT_TRUE(Utf8ToCp437(refusal->Reason)) << refusal->Reason;
            continue;
        }
        const FoundConic& found = std::get<FoundConic>(outcome);
        EXPECT_TRUE(Utf8ToCp437(ExactEquationText(found.Terms)));
        for (const std::string& line : found.Working) {
            EXPECT_TRUE(Utf8ToCp437(line)) << line;
        }
    }
}

} // namespace
