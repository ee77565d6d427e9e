#include "support/Session.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

const std::vector<std::string> FULL = {"--edition=full"};

// Credits, the six coefficients typed in order and confirmed, the analysis left: the
// options menu.
std::string Conic(const std::array<const char*, 6>& coefficients) {
    std::string keys = "x";
    for (const char* coefficient : coefficients) {
        keys += std::string(coefficient) + "<Enter>";
    }
    return keys + "s ";
}

constexpr std::array<const char*, 6> CIRCLE{"1", "0", "1", "0", "0", "-25"};
constexpr std::array<const char*, 6> PARABOLA{"1", "0", "0", "0", "-1", "0"};

const std::string PROMPT =
    " D = disegno      Esc = menu delle opzioni      un altro tasto = RETTA E CONICA";

TEST(LineAndConic, TheOptionsMenuOfTheFullEditionListsTheEntryAndItsMenu) {
    const Session s =
        RunSession(Conic(CIRCLE) + "<dump:options>8<dump:menu><Esc><dump:back>", FULL);
    EXPECT_EQ(s.Rows("options")[21], "    8   retta e conica: intersezioni e tangenti");
    EXPECT_EQ(s.Rows("menu"),
              Screen({"", "", "                                 RETTA E CONICA", "", "",
                      "    1   posizione di una retta rispetto alla conica", "",
                      "    2   tangenti da un punto", "", "    3   tangenti parallele a una retta",
                      "", "    Esc tornare al menu delle opzioni"}));
    EXPECT_EQ(s.Rows("back"), s.Rows("options"));
    // The demo edition neither lists nor takes it.
    const Session demo = RunSession(TO_MENU + "<dump:options>8<dump:after>");
    EXPECT_EQ(demo.Rows("options")[21], "");
    EXPECT_EQ(demo.Rows("after"), demo.Rows("options"));
}

TEST(LineAndConic, ThePositionPageWorksTheCircleAndTheLine) {
    const Session s = RunSession(Conic(CIRCLE) + "811<Enter>-1<Enter>1<Enter><dump:page>", FULL);
    EXPECT_EQ(s.Rows("page"),
              Screen({"                  POSIZIONE DI UNA RETTA RISPETTO ALLA CONICA",
                      "    retta a·x + b·y + c = 0",
                      "",
                      "    coefficiente di x : 1",
                      "    coefficiente di y : -1",
                      "    termine noto      : 1",
                      "",
                      "retta: y = x+1",
                      "equazione risolvente: x² + x - 12 = 0",
                      "Delta = 49",
                      "posizione: SECANTE",
                      "punti in comune:",
                      "  (3 ; 4)",
                      "  (-4 ; -3)",
                      "lunghezza della corda = 7√2 ≈ 9.8994949366",
                      "",
                      "",
                      "",
                      "",
                      "",
                      "",
                      "",
                      "",
                      "",
                      PROMPT}));
}

TEST(LineAndConic, ALineWithoutXAndYIsRefusedAndAskedAgain) {
    const Session s = RunSession(
        Conic(CIRCLE) + "81<Enter><Enter>5<Enter><dump:refused> <dump:again>0<Enter>1<Enter>"
                        "-6<Enter><dump:page>",
        FULL);
    EXPECT_EQ(s.Rows("refused")[7],
              "            a e b non possono essere entrambi nulli: non è una retta");
    EXPECT_EQ(s.Rows("again")[3], "    coefficiente di x :");
    EXPECT_EQ(s.Rows("page")[10], "posizione: ESTERNA");
}

TEST(LineAndConic, TheTangentsPageWorksThePencilThroughThePoint) {
    const Session s = RunSession(Conic(PARABOLA) + "82<Enter>-1<Enter><dump:page>", FULL);
    EXPECT_EQ(s.Rows("page"),
              Screen({"                              TANGENTI DA UN PUNTO",
                      "    punto P(x0 ; y0)",
                      "",
                      "    x0 : 0",
                      "    y0 : -1",
                      "",
                      "punto: P(0 ; -1)",
                      "fascio di rette per P: y + 1 = m·x",
                      "equazione risolvente: x² - mx + 1 = 0",
                      "Delta = 0:  m² - 4 = 0",
                      "m = 2",
                      "m = -2",
                      "retta verticale x = 0: y = 0, equazione di primo grado: non tangente",
                      "tangenti:",
                      "  y = 2x - 1",
                      "    punto di contatto (1 ; 1)",
                      "  y = -2x - 1",
                      "    punto di contatto (-1 ; 1)",
                      "",
                      "",
                      "",
                      "",
                      "",
                      "",
                      PROMPT}));
}

TEST(LineAndConic, AnyOtherKeyGoesBackToTheMenuAndEscToTheOptions) {
    const Session s = RunSession(Conic(PARABOLA) + "<dump:options>83<Enter>1<Enter><Enter>"
                                                   "<dump:page> <dump:menu>3<Enter>1<Enter><Enter>"
                                                   "<Esc><dump:options-again>",
                                 FULL);
    EXPECT_EQ(s.Rows("page")[7], "direzione: y = 0");
    EXPECT_EQ(s.Rows("page")[13], "  y = 0");
    EXPECT_EQ(s.Rows("menu")[2], "                                 RETTA E CONICA");
    EXPECT_EQ(s.Rows("options-again"), s.Rows("options"));
}

constexpr std::array<const char*, 8> ADAPTERS{"cga",     "mcga", "ega", "ega64",
                                              "egamono", "herc", "vga", "pc3270"};

// 14 on the 16-colour modes, 1 on the four-colour ones, the one colour of the others.
int ExpectedColour(std::size_t paletteSize) {
    const std::map<std::size_t, int> colours{{16, 14}, {4, 1}, {2, 1}};
    return colours.at(paletteSize);
}

// "D" after the page draws the conic with the line and its points flipped in the overlay's
// colour; key 7 takes them away, every pixel as the conic alone has it, and brings them back.
TEST(LineAndConic, KeySevenHidesAndShowsTheLinesOnEveryAdapter) {
    for (const char* adapter : ADAPTERS) {
        SCOPED_TRACE(adapter);
        const Session s = RunSession(Conic(CIRCLE) + DRAWING + "<dump:conic>1" +
                                         "811<Enter>-1<Enter>1<Enter>D<Enter><Enter><Enter>s"
                                         "<dump:on>7<dump:off>7<dump:again>1<Esc>6",
                                     {"--edition=full", std::string("--adapter=") + adapter});
        EXPECT_EQ(s.ExitCode, 0);
        const IndexedImage conic = ReadIndexedPng(s.Png("conic"));
        const IndexedImage on = ReadIndexedPng(s.Png("on"));
        const IndexedImage off = ReadIndexedPng(s.Png("off"));
        EXPECT_EQ(ReadIndexedPng(s.Png("again")).Pixels, on.Pixels);
        const int colour = ExpectedColour(on.Palette.size());
        int flipped = 0;
        for (std::size_t i = 0; i < on.Pixels.size(); ++i) {
            if (on.Pixels[i] != off.Pixels[i]) {
                ASSERT_EQ(on.Pixels[i], off.Pixels[i] ^ colour) << i;
                ++flipped;
            }
        }
        // A line across the window and the two crosses.
        EXPECT_GE(flipped, 100);
        // Without the lines the area is the conic's own drawing; the command list differs.
        int differing = 0;
        for (int y = 0; y < off.Height; ++y) {
            for (int x = off.Width / 2; x < off.Width; ++x) {
                differing += off.At(x, y) != conic.At(x, y);
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
