#include "support/ScreenLayout.h"
#include "support/Session.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

const std::vector<std::string> FULL = {"--edition=full"};

constexpr std::string_view CLOSING_PROMPT =
    "Premi \"M\" per la matrice, \"E\" per gli elementi notevoli, un altro tasto: avanti";

std::string Conic(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                  std::string_view e, std::string_view f) {
    std::string keys = "x";
    for (std::string_view coefficient : {a, b, c, d, e, f}) {
        keys += std::string(coefficient) + "<Enter>";
    }
    return keys + "s";
}

// A fixed tolerance on the determinants made the first a point, the second two parallel lines.
TEST(ExactKind, ScaledCirclesAreCircles) {
    const struct {
        std::string Keys;
        std::string_view Radius;
    } cases[] = {
        {Conic("0,0001", "0", "0,0001", "0", "0", "-0,0001"), "Raggio = 1"},
        {Conic("0,000001", "0", "0,000001", "0", "0", "-1"), "Raggio = 1000"},
    };
    for (const auto& c : cases) {
        const Session s = RunSession(c.Keys + "<dump:kind>x6", FULL);
        EXPECT_EQ(s.ExitCode, 0);
        EXPECT_EQ(s.Rows("kind"), ScreenOf({{33, 1, "CIRCONFERENZA"},
                                            {1, 4, "Coordinate del centro:"},
                                            {5, 5, "x = 0"},
                                            {5, 6, "y = 0"},
                                            {1, 8, c.Radius},
                                            {1, 25, CLOSING_PROMPT}}))
            << c.Radius;
    }
}

// det A33 = 5e-11: below the tolerance it was 0, a double line; it is a single point.
TEST(ExactKind, TheMatrixShowsTheDeterminantsWithNoZeroing) {
    const Session s =
        RunSession(Conic("1", "2", "1,00000000005", "0", "0", "0") + "m<dump:matrix>x6", FULL);
    EXPECT_EQ(s.ExitCode, 0);
    EXPECT_EQ(s.Rows("matrix"), ScreenOf({{30, 1, "MATRICE DELLA CONICA"},
                                          {22, 6, "1"},
                                          {37, 6, "1"},
                                          {52, 6, "0"},
                                          {22, 9, "1"},
                                          {37, 9, "1.0000000001"},
                                          {52, 9, "0"},
                                          {22, 12, "0"},
                                          {37, 12, "0"},
                                          {52, 12, "0"},
                                          {7, 16, "determinante = 0"},
                                          {50, 16, "det A    =  5.0000000000E-11"},
                                          {55, 17, "3,3"},
                                          {26, 23, "PER CONTINUARE, PREMI UN TASTO"}}));
}

// The demo keeps its arithmetic: the same numbers are a parabola there, through its tolerance.
TEST(ExactKind, TheDemoKeepsItsTolerance) {
    const Session demo = RunSession("x1.00000000005<Enter><Enter>s<dump:kind>x6");
    EXPECT_EQ(demo.Rows("kind")[0], std::string(35, ' ') + "PARABOLA");
    const Session full =
        RunSession(Conic("", "", "1,00000000005", "", "", "") + "<dump:kind>x6", FULL);
    EXPECT_EQ(full.Rows("kind")[0], std::string(35, ' ') + "ELLISSE");
}

} // namespace
