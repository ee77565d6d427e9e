#include "platform/Cp437.h"
#include "support/ScreenLayout.h"
#include "support/Session.h"
#include "textui/TextScreen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const std::vector<std::string> FULL = {"--edition=full"};

// The full edition's start-up conic confirmed, then the options menu's entry 9.
const std::string TO_CONDITIONS = "x<Enter><Enter><Enter><Enter><Enter><Enter>s 9";

std::string Typed(std::initializer_list<const char*> values) {
    std::string keys;
    for (const char* value : values) {
        keys += std::string(value) + "<Enter>";
    }
    return keys;
}

// Centred as the screen has it, one byte a character on the PC's code page.
Placed Centred(int row, std::string_view text) {
    return {CentreColumn(Cp437(text)), row, text};
}

TEST(ConditionsMenu, ListsEveryConditionUnderItsKey) {
    const Session run = RunSession(TO_CONDITIONS + "<dump:menu>8<dump:foci>", FULL);
    EXPECT_EQ(run.Rows("menu"),
              ScreenOf({{30, 3, "DETERMINARE LA CONICA"},
                        {5, 6, "1   per cinque punti"},
                        {5, 7, "2   circonferenza per tre punti"},
                        {5, 8, "3   circonferenza dati il centro e il raggio"},
                        {5, 9, "4   parabola per tre punti, con asse verticale"},
                        {5, 10, "5   parabola per tre punti, con asse orizzontale"},
                        {5, 11, "6   parabola dati il vertice e il fuoco"},
                        {5, 12, "7   dati un fuoco, la direttrice e l'eccentricità"},
                        {5, 13, "8   ellisse o iperbole dati i fuochi e a, e o un punto"},
                        {5, 14, "9   iperbole dati gli asintoti e un punto"},
                        {5, 15, "0   funzione omografica y = (a·x + b) / (c·x + d)"},
                        {5, 16, "F   fascio di coniche generato da due coniche"},
                        {3, 19, "ESC   tornare al menu delle opzioni"}}));
    EXPECT_EQ(run.Rows("foci"),
              ScreenOf({{30, 3, "DETERMINARE LA CONICA"},
                        Centred(5, "ellisse o iperbole dati i fuochi e:"),
                        {5, 7, "1   ellisse dati i fuochi e il semiasse maggiore a"},
                        {5, 8, "2   ellisse dati i fuochi e l'eccentricità"},
                        {5, 9, "3   ellisse dati i fuochi e un suo punto"},
                        {5, 10, "4   iperbole dati i fuochi e il semiasse trasverso a"},
                        {5, 11, "5   iperbole dati i fuochi e l'eccentricità"},
                        {5, 12, "6   iperbole dati i fuochi e un suo punto"},
                        {3, 15, "ESC   tornare alle condizioni"}}));
}

TEST(ConditionsMenu, OnlyTheFullEditionOffersIt) {
    const Session full =
        RunSession(TO_CONDITIONS.substr(0, TO_CONDITIONS.size() - 1) + "<dump:options>", FULL);
    EXPECT_EQ(full.Rows("options")[22], "    9   determinare una conica da condizioni");
    // The demo's menu is as it was, and 9 is no key of it.
    const Session demo = RunSession(FromMenu("<dump:options>9<dump:still>"));
    EXPECT_EQ(demo.Rows("options")[22], "");
    EXPECT_EQ(demo.Rows("still"), demo.Rows("options"));
}

TEST(ConditionsMenu, ShowsTheWorkingAndTheEquationFound) {
    const Session run = RunSession(TO_CONDITIONS + "4<dump:form>" +
                                       Typed({"0", "5", "1", "4", "2", "5"}) + "<dump:found>",
                                   FULL);
    EXPECT_EQ(run.Rows("form"), ScreenOf({{30, 2, "DETERMINARE LA CONICA"},
                                          Centred(4, "parabola per tre punti, con asse verticale"),
                                          {5, 6, "Punto P1"},
                                          {40, 6, "x ="},
                                          Centred(25, "Ultimo valore valido inserito: 0")}));
    EXPECT_EQ(run.Rows("found"),
              ScreenOf({{32, 2, "LA CONICA CERCATA"},
                        Centred(3, "parabola per tre punti, con asse verticale"),
                        {3, 5, "y = ax² + bx + c per i tre punti:"},
                        {3, 6, "P1(0 ; 5):  c = 5"},
                        {3, 7, "P2(1 ; 4):  a + b + c = 4"},
                        {3, 8, "P3(2 ; 5):  4a + 2b + c = 5"},
                        {3, 9, "a = 1, b = -2, c = 5:  y = x² - 2x + 5"},
                        {3, 11, "Equazione:  x² - 2x - y + 5 = 0"},
                        {3, 12, "Conica:  PARABOLA"},
                        {3, 13, "Equazione ridotta:  Y² = X"},
                        Centred(24, "Premi \"S\" per studiarla, un altro tasto per tornare al "
                                    "menu")}));
}

TEST(ConditionsMenu, SaysWhyTheDataDetermineNoConicAndAsksThemAgain) {
    const Session run = RunSession(TO_CONDITIONS + "2" + Typed({"0", "0", "1", "1", "2", "2"}) +
                                       "<dump:refused> <dump:again>" +
                                       Typed({"", "", "", "", "", "-2"}) + "<dump:found>",
                                   FULL);
    EXPECT_EQ(run.Rows("refused"),
              ScreenOf({{30, 2, "DETERMINARE LA CONICA"},
                        Centred(4, "circonferenza per tre punti"),
                        {5, 6, "Punto P1"},
                        {40, 6, "x = 0"},
                        {40, 7, "y = 0"},
                        {5, 8, "Punto P2"},
                        {40, 8, "x = 1"},
                        {40, 9, "y = 1"},
                        {5, 10, "Punto P3"},
                        {40, 10, "x = 2"},
                        {40, 11, "y = 2"},
                        {3, 19,
                         "Dati non accettati: i tre punti sono allineati: nessuna circonferenza "
                         "passa"},
                        {3, 20, "  per essi"},
                        Centred(23, "ESC per tornare al menu, un altro tasto per correggere i "
                                    "dati")}));
    // The values of the last try are kept.
    EXPECT_EQ(run.Rows("again")[24], std::string(24, ' ') + "Ultimo valore valido inserito: 0");
    EXPECT_EQ(run.Rows("found")[11], "  Equazione:  x² + y² - 3x + y = 0");
}

TEST(ConditionsMenu, StudiesTheConicFoundThroughTheUsualCycle) {
    const Session run = RunSession(TO_CONDITIONS + "0" + Typed({"1", "2", "1", "-1"}) +
                                       "s<dump:review> <dump:analysis>",
                                   FULL);
    const std::vector<std::string> review = run.Rows("review");
    EXPECT_EQ(review[4], "    Coefficiente di x  : 0");
    EXPECT_EQ(review[7], "    Coefficiente di xy : 1");
    EXPECT_EQ(review[13], "    Coefficiente di x : -1");
    EXPECT_EQ(review[16], "    Coefficiente di y : -1");
    EXPECT_EQ(review[19], "    Termine noto : -2");
    // The analysis of the hyperbola follows, as after six typed coefficients.
    const std::string title = run.Rows("analysis")[0];
    EXPECT_EQ(title.substr(title.find_first_not_of(' ')), "IPERBOLE");
}

TEST(ConditionsMenu, FindsTheEllipseOfTwoFociAndAnEccentricityThroughTheFociMenu) {
    const Session run = RunSession(TO_CONDITIONS + "82" + Typed({"-3", "0", "3", "0", "0,6"}) +
                                       "<dump:found>x<dump:menu><Esc><dump:options>",
                                   FULL);
    EXPECT_EQ(
        run.Rows("found"),
        ScreenOf({{32, 2, "LA CONICA CERCATA"},
                  Centred(3, "ellisse dati i fuochi e l'eccentricità"),
                  {3, 5, "Fuochi F1(-3 ; 0), F2(3 ; 0): centro (0 ; 0), c² = F1F2²/4 = 9"},
                  {3, 6, "e = c/a = 3/5:  a² = c²/e² = 25"},
                  {3, 7, "b² = a² - c² = 16"},
                  {3, 8, "PF1 + PF2 = 2a; dal centro, con l'asse X sui fuochi: X²/25 + Y²/16 = 1"},
                  {3, 10, "Equazione:  16x² + 25y² - 400 = 0"},
                  {3, 11, "Conica:  ELLISSE"},
                  {3, 12, "Equazione ridotta:  X²/25 + Y²/16 = 1"},
                  Centred(24, "Premi \"S\" per studiarla, un altro tasto per tornare al "
                              "menu")}));
    // Any other key goes back to the menu of the conditions, ESC from there to the options.
    EXPECT_EQ(run.Rows("menu")[2], std::string(29, ' ') + "DETERMINARE LA CONICA");
    EXPECT_EQ(run.Rows("options")[2], std::string(36, ' ') + "OPZIONI");
}

} // namespace
