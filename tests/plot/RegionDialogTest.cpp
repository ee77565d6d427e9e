/*
 * Types scripted answers into the two dialogs that choose the plot region and checks the region
 * they leave. The tables run each script on a fresh TestPc, whose region starts at centre (0, 0),
 * radius 5 and window -5 to 5, and compare centre, radius and window afterwards. Two other tests
 * let the script run out on purpose, which stops the dialog at a question so that its screen can
 * be read.
 */
#include "plot/RegionDialogs.h"
#include "support/TestPc.h"

#include <gtest/gtest.h>

namespace {

// The defaulted comparison is exact, with no tolerance for rounding, so expected values must be
// ones the dialog's arithmetic reaches to the last bit.
struct Window {
    double XMin, XMax, YMin, YMax;
    bool operator==(const Window&) const = default;
};

Window WindowOf(const PlotRegion& region) {
    return {region.XMin, region.XMax, region.YMin, region.YMax};
}

struct Neighbourhood {
    double CentreX, CentreY, Radius;
    bool operator==(const Neighbourhood&) const = default;
};

Neighbourhood NeighbourhoodOf(const PlotRegion& region) {
    return {region.CentreX, region.CentreY, region.Radius};
}

// Centre is the neighbourhood expected after the dialog. In the rectangle table it stays {0, 0,
// 5}, because that dialog must leave it alone.
struct DialogCase {
    const char* Keys;
    Neighbourhood Centre;
    Window Expected;
};

TEST(NeighbourhoodDialog, SquareAroundTheConfirmedCentre) {
    // The answers are centre x, centre y, radius, then the confirmation: 1, 2, 3 gives x from 1 -
    // 3 = -2 to 1 + 3 = 4 and y from -1 to 5. Near 1e20 neighbouring doubles are 16384 apart, so
    // adding 5 changes nothing and the window would have no width, while 1e5 is large enough to
    // count.
    const std::vector<DialogCase> cases{
        {"<Enter><Enter><Enter>s", {0, 0, 5}, {-5, 5, -5, 5}},
        {"1<Enter>2<Enter>3<Enter>S", {1, 2, 3}, {-2, 4, -1, 5}},
        {"-1.5<Enter><Enter>0.5<Enter><Enter>", {-1.5, 0, 0.5}, {-2, -1, -0.5, 0.5}},
        // A radius of 0 or below is asked again; an empty answer keeps the stored one.
        {"<Enter><Enter>0<Enter>-1<Enter><Enter>s", {0, 0, 5}, {-5, 5, -5, 5}},
        {"<Enter><Enter>0<Enter>0.00000000001<Enter>2<Enter>s", {0, 0, 2}, {-2, 2, -2, 2}},
        // A radius lost beside a large centre, the kept 5 and then 1, is asked again too.
        {"100000000000000000000<Enter><Enter><Enter>1<Enter>100000<Enter>s",
         {1e20, 0, 1e5},
         {1e20 - 1e5, 1e20 + 1e5, -1e5, 1e5}},
        {"<Enter>-100000000000000000000<Enter>1<Enter>100000<Enter>s",
         {0, -1e20, 1e5},
         {-1e5, 1e5, -1e20 - 1e5, -1e20 + 1e5}},
        // After N the values just typed are the ones an empty answer keeps.
        {"1<Enter>1<Enter>2<Enter>n<Enter><Enter><Enter>s", {1, 1, 2}, {-1, 3, -1, 3}},
        // Other keys at the question are ignored.
        {"<Enter><Enter><Enter><Esc> xs", {0, 0, 5}, {-5, 5, -5, 5}},
    };
    for (const DialogCase& c : cases) {
        TestPc pc(c.Keys);
        NeighbourhoodDialog(pc.P);
        EXPECT_EQ(NeighbourhoodOf(pc.P.Region), c.Centre) << c.Keys;
        EXPECT_EQ(WindowOf(pc.P.Region), c.Expected) << c.Keys;
        EXPECT_FALSE(pc.Pc.Con.CursorVisible()) << c.Keys;
    }
}

TEST(NeighbourhoodDialog, RadiusAskedAgainAtItsField) {
    TestPc pc("<Enter><Enter>-2<Enter><dump:again>");
    // The keys end at the repeated question, and the exception leaves the screen and cursor as
    // they were there.
    EXPECT_THROW(NeighbourhoodDialog(pc.P), ScriptExhausted);
    EXPECT_EQ(pc.Row(9), "    Scegli il raggio dell'intorno:");
    // The text has 32 characters, so 24 blanks centre it in 80 columns. The value shown is the
    // stored 5, not the refused -2.
    EXPECT_EQ(pc.Row(25), std::string(24, ' ') + "Ultimo valore valido inserito: 5");
    EXPECT_EQ(pc.Pc.Con.CursorColumn(), 36);
    EXPECT_EQ(pc.Pc.Con.CursorRow(), 9);
    EXPECT_TRUE(pc.Pc.Con.CursorVisible());
}

TEST(RectangleDialog, EndsInOrderOrAskedAgainWithTheStoredValuesKept) {
    // In the fourth case 3 and 1 are reversed, so x is asked again: an empty answer keeps -5 and 4
    // is taken. For y, 9 and 8 are reversed and 8 and 8 equal, and two empty answers then keep -5
    // and 5. In the fifth, the kept -5 equals the typed -5, which is refused as well.
    const std::vector<DialogCase> cases{
        {"<Enter><Enter><Enter><Enter>s", {0, 0, 5}, {-5, 5, -5, 5}},
        {"1<Enter>2<Enter>-3<Enter>7<Enter>S", {0, 0, 5}, {1, 2, -3, 7}},
        // Equal or reversed ends: both asked again, empty keeps the stored end.
        {"2<Enter>2<Enter><Enter><Enter><Enter><Enter>s", {0, 0, 5}, {-5, 5, -5, 5}},
        {"3<Enter>1<Enter><Enter>4<Enter>9<Enter>8<Enter>8<Enter>8<Enter><Enter><Enter>s",
         {0, 0, 5},
         {-5, 4, -5, 5}},
        {"<Enter>-5<Enter><Enter>6<Enter><Enter><Enter>s", {0, 0, 5}, {-5, 6, -5, 5}},
        // Too small to tell from 0: both ends become 0.
        {"0.00000000001<Enter>0.00000000002<Enter>0<Enter>1<Enter><Enter><Enter>s",
         {0, 0, 5},
         {0, 1, -5, 5}},
        // After N the ranges just stored are kept by empty answers.
        {"1<Enter>2<Enter>3<Enter>4<Enter>n<Enter><Enter><Enter><Enter>s", {0, 0, 5}, {1, 2, 3, 4}},
    };
    for (const DialogCase& c : cases) {
        TestPc pc(c.Keys);
        RectangleDialog(pc.P);
        EXPECT_EQ(NeighbourhoodOf(pc.P.Region), c.Centre) << c.Keys;
        EXPECT_EQ(WindowOf(pc.P.Region), c.Expected) << c.Keys;
        EXPECT_FALSE(pc.Pc.Con.CursorVisible()) << c.Keys;
    }
}

TEST(RectangleDialog, XRangeIsStoredBeforeTheYQuestions) {
    // The y ends 3 and 3 are refused, so the script stops at the second asking of the lower y end.
    TestPc pc("1<Enter>2<Enter>3<Enter>3<Enter><dump:y>");
    EXPECT_THROW(RectangleDialog(pc.P), ScriptExhausted);
    EXPECT_EQ(WindowOf(pc.P.Region), (Window{1, 2, -5, 5}));
    EXPECT_EQ(pc.Row(6), "         da : 1");
    EXPECT_EQ(pc.Row(7), "         a : 2");
    EXPECT_EQ(pc.Row(10), "         da :");
    EXPECT_EQ(pc.Row(11), "");
    // The value offered is the stored lower end, since the refused 3 was not kept.
    EXPECT_EQ(pc.Row(25), std::string(23, ' ') + "Ultimo valore valido inserito: -5");
}

TEST(RegionDialogs, RectangleLeavesTheNeighbourhoodForNextTime) {
    // One script serves three dialogs in turn. The last gets only empty answers, so a window of -3
    // to 7 shows that it is rebuilt from the kept centre 2 and radius 5, not from the rectangle's
    // 1 to 4.
    TestPc pc("2<Enter><Enter><Enter>s"
              "1<Enter>4<Enter><Enter><Enter>s"
              "<Enter><Enter><Enter>s");
    NeighbourhoodDialog(pc.P);
    EXPECT_EQ(WindowOf(pc.P.Region), (Window{-3, 7, -5, 5}));
    RectangleDialog(pc.P);
    EXPECT_EQ(WindowOf(pc.P.Region), (Window{1, 4, -5, 5}));
    EXPECT_EQ(NeighbourhoodOf(pc.P.Region), (Neighbourhood{2, 0, 5}));
    NeighbourhoodDialog(pc.P);
    EXPECT_EQ(WindowOf(pc.P.Region), (Window{-3, 7, -5, 5}));
}

} // namespace
