#include "conic/Pencil.h"

#include "conic/PencilTexts.h"

#include <gtest/gtest.h>

namespace {

// y = k·x² - 2x - k + 1: C1 = -2x - y + 1, C2 = x² - 1.
const Pencil PARABOLAS{{0, 0, 0, -2, -1, 1}, {1, 0, 0, 0, 0, -1}};

std::vector<std::string> KTexts(const PencilMembers& members) {
    std::vector<std::string> texts;
    for (const PencilMember& m : members.Members) {
        texts.push_back(MemberKText(m));
    }
    return texts;
}

TEST(Pencil, WritesEachCoefficientAsAPolynomialInK) {
    EXPECT_EQ(PencilEquationText(PARABOLAS), "kx² - 2x - y + (1 - k) = 0");
    EXPECT_EQ(PencilEquationText({{1, 0, 1, 0, 0, -4}, {2, 0, 1, -4, 0, 0}}),
              "(1 + 2k)x² + (1 + k)y² - 4kx - 4 = 0");
}

TEST(Pencil, InvariantsArePolynomialsInK) {
    // A member's determinant is the cubic of its k: -k/4 here.
    EXPECT_EQ(PencilDeterminant(PARABOLAS), Linear(0, Rational(-1, 4)));
    EXPECT_EQ(PencilDetA33(PARABOLAS).Degree(), -1);
    const Pencil circles{{1, 0, 1, 0, 0, -4}, {1, 0, 1, -4, 0, 0}};
    for (const Rational& k : {Rational(0), Rational(3), Rational(-1, 2)}) {
        ExactTerms t;
        for (std::size_t i = 0; i < t.size(); ++i) {
            t[i] = circles.First[i] + k * circles.Second[i];
        }
        const Rational a = t[0], hb = t[1] / 2, c = t[2], hd = t[3] / 2, he = t[4] / 2, f = t[5];
        const Rational det =
            a * (c * f - he * he) - hb * (hb * f - he * hd) + hd * (hb * he - c * hd);
        EXPECT_EQ(ValueAt(PencilDeterminant(circles), k), det);
        EXPECT_EQ(ValueAt(PencilDetA33(circles), k), a * c - hb * hb);
    }
}

TEST(Pencil, MembersOfEachKindWithTheirK) {
    EXPECT_EQ(KTexts(DegenerateMembers(PARABOLAS)), (std::vector<std::string>{"k = 0", "k = ∞"}));
    EXPECT_TRUE(ParabolaMembers(PARABOLAS).Every);
    EXPECT_EQ(KTexts(MembersThrough(PARABOLAS, 0, 0)), std::vector<std::string>{"k = 1"});
    // Every member passes through a base point.
    EXPECT_TRUE(MembersThrough(PARABOLAS, 1, -1).Every);

    // x² + y² - 4 and x² - y²: circles at k = 0 only; equilateral at k = ∞ only.
    const Pencil pair{{1, 0, 1, 0, 0, -4}, {1, 0, -1, 0, 0, 0}};
    EXPECT_EQ(KTexts(CircleMembers(pair)), std::vector<std::string>{"k = 0"});
    EXPECT_EQ(KTexts(EquilateralMembers(pair)), std::vector<std::string>{});
    EXPECT_EQ(KTexts(DegenerateMembers(pair)),
              (std::vector<std::string>{"k = -1", "k = 1", "k = ∞"}));
    EXPECT_EQ(KTexts(ParabolaMembers(pair)), (std::vector<std::string>{}));
    // x² + 2y² - 2x and xy: parabolas where k²/4 = 2, none of them degenerate.
    const Pencil tilted{{1, 0, 2, -2, 0, 0}, {0, 1, 0, 0, 0, 0}};
    EXPECT_EQ(KTexts(ParabolaMembers(tilted)), (std::vector<std::string>{"k = -2√2", "k = 2√2"}));
    EXPECT_EQ(KTexts(EquilateralMembers({{1, 0, -1, 0, 0, -1}, {1, 0, 0, 0, 0, 0}})),
              std::vector<std::string>{"k = 0"});
}

TEST(Pencil, MembersMeetingAConditionOnALine) {
    // Tangent to y = -2x - 1: k = 2; k = 0, where the resolvent loses its x², is no tangent.
    EXPECT_EQ(KTexts(MembersTangentTo(PARABOLAS, 2, 1, 1)), std::vector<std::string>{"k = 2"});
    // Vertex on x + y = 3.
    EXPECT_EQ(KTexts(MembersCentredOn(PARABOLAS, 1, 1, -3)), std::vector<std::string>{"k = -2"});
    // x² + y² - 4 + k(x² + y² - 4x): centres (2k/(1 + k) ; 0) on x = 1 where k = 1.
    const Pencil circles{{1, 0, 1, 0, 0, -4}, {1, 0, 1, -4, 0, 0}};
    EXPECT_EQ(KTexts(MembersCentredOn(circles, 1, 0, -1)), std::vector<std::string>{"k = 1"});
    // Tangent to y = 3: 5k² + 14k + 5 = 0.
    const PencilMembers tangent = MembersTangentTo(circles, 0, 1, -3);
    EXPECT_EQ(KTexts(tangent), (std::vector<std::string>{"k = -7/5 - 2√6/5", "k = -7/5 + 2√6/5"}));
    for (const PencilMember& m : tangent.Members) {
        const std::array<double, 6> t = MemberTerms(circles, m);
        // Put y = 3 into the member: a double root in x.
        const double qa = t[0], qb = t[3], qc = 9 * t[2] + t[5];
        EXPECT_NEAR(qb * qb - 4 * qa * qc, 0, 1e-9) << MemberKText(m);
    }
}

TEST(PencilPage, ListsTheEquationTheBasePointsAndTheMembersOfEachKind) {
    EXPECT_EQ(PencilPage(PARABOLAS), (std::vector<std::string>{
                                         "C1 + k·C2 = 0:",
                                         "  kx² - 2x - y + (1 - k) = 0",
                                         "Punti base: (-1 ; 3), (1 ; -1)",
                                         "Coniche degeneri (det = -1/4·k = 0):",
                                         "  k = 0: y = -2*x+1",
                                         "  k = ∞: x = -1, x = 1",
                                         "Parabole: tutte le coniche del fascio sono parabole",
                                         "Circonferenze: nessuna",
                                         "Iperboli equilatere: nessuna",
                                     }));
}

} // namespace
