/*
 * Checks the table-like functions behind the graphics set-up and the resolution menu by calling
 * them directly, with no simulated PC. Drivers and modes go in as plain numbers, and the results
 * are aspects, colours, text scales, menu entries and driver-mode pairs. The menu functions fit
 * together: ChooserEntries builds the names and the last valid index, ChosenEntry turns a key into
 * an index within that limit, and EmulationTarget turns the index into the driver and mode to
 * start.
 */
#include "gfxconfig/GraphicsSetup.h"
#include "gfxconfig/ResolutionChooser.h"
#include "platform/AdapterNumbers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Aspects are pairs whose first number is divided by the second: 8333 and 10000 stand for 0.8333.
constexpr std::pair<int, int> VGA_ASPECT{10000, 10000};
constexpr std::pair<int, int> CGA_LOW_ASPECT{8333, 10000};
constexpr std::pair<int, int> EGA_HIGH_ASPECT{7292, 10000};

// The same device pair gives different results depending on the detected adapter. With driver 1 in
// mode 1 and the pair 8333:10000, adapter 5 gets the fixed 0.96, while adapters 4 and 9 get the
// quotient 0.8333. A driver equal to the detected adapter also follows the device, as 5, 5, 3 does
// with 0.7292.
TEST(DefaultAspect, FixedValuesOnlyForEmulatedModesOnEgaMonitors) {
    struct Case {
        int Detected, Driver, Mode;
        std::pair<int, int> Device;
        double Expected;
    };
    const std::vector<Case> cases{
        {3, 1, 0, CGA_LOW_ASPECT, 1.0},
        {3, 1, 3, CGA_LOW_ASPECT, 1.0},
        {3, 1, 4, CGA_LOW_ASPECT, 0.5},
        {5, 1, 1, CGA_LOW_ASPECT, 0.96},
        {5, 2, 2, CGA_LOW_ASPECT, 0.96},
        {5, 1, 4, CGA_LOW_ASPECT, 0.48},
        {5, 2, 5, VGA_ASPECT, 1.12},
        // Everything else follows the device, EGA 64 KB and VGA included.
        {4, 1, 1, CGA_LOW_ASPECT, 0.8333},
        {9, 1, 1, CGA_LOW_ASPECT, 0.8333},
        {9, 2, 5, VGA_ASPECT, 1.0},
        {3, 2, 5, VGA_ASPECT, 1.0},
        {3, 3, 1, EGA_HIGH_ASPECT, 0.7292},
        {5, 5, 3, EGA_HIGH_ASPECT, 0.7292},
        {1, 1, 1, CGA_LOW_ASPECT, 0.8333},
        {9, 9, 2, VGA_ASPECT, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(DefaultAspect(c.Detected, c.Driver, c.Mode, c.Device), c.Expected)
            << "adapter " << c.Detected << " driver " << c.Driver << " mode " << c.Mode;
    }
}

TEST(ModeColours, FollowDriverAndMode) {
    // Four values found in no other expected row, so a result equal to them shows that the colours
    // passed in came back unchanged.
    const DrawingColours current{5, 6, 7, 8};
    struct Case {
        int Driver, Mode, MaxColour;
        DrawingColours Expected;
    };
    // The highest colour matters as well as the driver: driver 4 in mode 1 gives {12, 11, 14, 15}
    // with 15 colours above zero, but {1, 1, 2, 3} with 3. Driver 1 in mode 6 keeps the current
    // colours, although its highest colour is 1 as in mode 4.
    const std::vector<Case> cases{
        {1, 0, 3, {1, 1, 2, 3}},      {1, 3, 3, {1, 1, 2, 3}},      {2, 1, 3, {1, 1, 2, 3}},
        {8, 2, 3, {1, 1, 2, 3}},      {1, 4, 1, {1, 1, 1, 1}},      {2, 5, 1, {1, 1, 1, 1}},
        {1, 6, 1, current},           {3, 0, 15, {12, 11, 14, 15}}, {4, 1, 15, {12, 11, 14, 15}},
        {9, 2, 15, {12, 11, 14, 15}}, {5, 3, 1, {1, 1, 1, 1}},      {7, 0, 1, {1, 1, 1, 1}},
        {10, 0, 1, {1, 1, 1, 1}},     {4, 1, 3, {1, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModeColours(c.Driver, c.Mode, c.MaxColour, current), c.Expected)
            << "driver " << c.Driver << " mode " << c.Mode;
    }
}

TEST(TextScale, RoundsTenthsHalvesAwayFromZero) {
    // 345 is 34.5 tenths and goes up to 35, 344 is 34.4 and goes down to 34. The smallest inputs
    // show that 0 is a possible scale: 1 gives 0, 5 gives 1.
    const std::vector<std::pair<int, int>> cases{{640, 64}, {349, 35}, {345, 35}, {344, 34},
                                                 {200, 20}, {350, 35}, {480, 48}, {720, 72},
                                                 {320, 32}, {1, 0},    {5, 1}};
    for (const auto& [pixels, scale] : cases) {
        EXPECT_EQ(TextScale(pixels), scale) << pixels;
    }
}

TEST(AdapterFamilies, EgaVgaFamilyAndLinkedDrivers) {
    // Runs one number past each end of the linked range 1 to 10, so 0 and 11 must be refused by
    // both functions. Number 6 separates the two questions: it belongs to the family but has no
    // linked driver.
    for (int adapter = 0; adapter <= 11; ++adapter) {
        const bool family = adapter == 3 || adapter == 4 || adapter == 5 || adapter == 6 ||
                            adapter == 9 || adapter == 10;
        const bool linked = adapter >= 1 && adapter <= 10 && adapter != 6 && adapter != 8;
        EXPECT_EQ(IsEgaVgaFamily(adapter), family) << adapter;
        EXPECT_EQ(HasLinkedDriver(adapter), linked) << adapter;
    }
}

using Names = std::array<std::string, 9>;

// The three emulation names take slots 0 to 2 and the device's own names follow from slot 3. The
// number beside the names is the last valid index, not a count: six names give 5. Slots left over
// in the array of nine stay empty.
TEST(ChooserEntries, EmulationEntriesPrecedeTheFamilysOwnModes) {
    const std::vector<std::string> vga{"640 x 200 EGA", "640 x 350 EGA", "640 x 480 VGA"};
    EXPECT_EQ(ChooserEntries(9, 0, vga),
              (ChooserList{Names{"320 x 200 CGA C1", "640 x 200 CGA Hi", "640 x 480 MCGA Hi",
                                 "640 x 200 EGA", "640 x 350 EGA", "640 x 480 VGA"},
                           5}));

    const std::vector<std::string> ega{"640 x 200 EGA", "640 x 350 EGA"};
    for (const int adapter : {3, 4}) {
        EXPECT_EQ(ChooserEntries(adapter, 0, ega),
                  (ChooserList{Names{"320 x 200 CGA C1", "640 x 200 CGA Hi", "640 x 480 MCGA Hi",
                                     "640 x 200 EGA", "640 x 350 EGA"},
                               4}));
    }

    EXPECT_EQ(ChooserEntries(10, 0, std::vector<std::string>{"720 x 350 3270 PC"}),
              (ChooserList{Names{"320 x 200 CGA C1", "640 x 200 CGA Hi", "640 x 480 MCGA Hi",
                                 "720 x 350 3270 PC"},
                           3}));
}

// A family's own mode is named at slot 3 plus the mode number, which for mode 3 is slot 6. The
// menu itself ends at slot 3, so the one name has to stand in both places.
TEST(ChooserEntries, EgaMonoOffersFourEntriesEndingInItsOwnMode) {
    const ChooserList list = ChooserEntries(5, 3, std::vector<std::string>{"640 X 350 EGA MONO"});
    EXPECT_EQ(list.LastChoice, 3);
    EXPECT_EQ(list.Names, (Names{"320 x 200 CGA C1", "640 x 200 CGA Hi", "640 x 480 MCGA Hi",
                                 "640 X 350 EGA MONO", "", "", "640 X 350 EGA MONO"}));
}

// Outside the family there are no emulation entries: the device names start at slot 0, trailing
// blanks included, and the index is the mode. Five names therefore give a last choice of 4, and a
// single name gives 0.
TEST(ChooserEntries, OtherAdaptersOfferTheirDeviceNames) {
    const std::vector<std::string> cga{"320 x 200 CGA C0  ", "320 x 200 CGA C1  ",
                                       "320 x 200 CGA C2  ", "320 x 200 CGA C3  ",
                                       "640 x 200 CGA     "};
    EXPECT_EQ(ChooserEntries(1, 0, cga),
              (ChooserList{Names{cga[0], cga[1], cga[2], cga[3], cga[4]}, 4}));

    std::vector<std::string> mcga = cga;
    mcga.push_back("640 x 480 MCGA    ");
    EXPECT_EQ(ChooserEntries(2, 0, mcga).LastChoice, 5);

    EXPECT_EQ(ChooserEntries(7, 0, std::vector<std::string>{"720 x 348 HERCULES"}),
              (ChooserList{Names{"720 x 348 HERCULES"}, 0}));
}

// An emulated mode is named "Cga" or "Mcga" rather than with the capitals of the menu array, so
// these names do not come from the array passed in. With the adapter's own driver the name is
// looked up: mode 2 of adapter 9 is slot 3 + 2 = 5.
TEST(CurrentResolutionName, EmulationHasItsOwnNames) {
    const Names vga{"320 x 200 CGA C1", "640 x 200 CGA Hi", "640 x 480 MCGA Hi",
                    "640 x 200 EGA",    "640 x 350 EGA",    "640 x 480 VGA"};
    EXPECT_EQ(CurrentResolutionName(9, 9, 2, vga), "640 x 480 VGA");
    EXPECT_EQ(CurrentResolutionName(9, 9, 0, vga), "640 x 200 EGA");
    EXPECT_EQ(CurrentResolutionName(9, 1, 1, vga), "320 x 200 Cga C1");
    EXPECT_EQ(CurrentResolutionName(9, 1, 4, vga), "640 x 200 Cga Hi");
    EXPECT_EQ(CurrentResolutionName(9, 2, 5, vga), "640 x 480 Mcga Hi");

    const Names mono{"", "", "", "640 X 350 EGA MONO", "", "", "640 X 350 EGA MONO"};
    EXPECT_EQ(CurrentResolutionName(5, 5, 3, mono), "640 X 350 EGA MONO");

    const Names cga{"320 x 200 CGA C0  ", "320 x 200 CGA C1  ", "", "", "640 x 200 CGA     "};
    EXPECT_EQ(CurrentResolutionName(1, 1, 1, cga), "320 x 200 CGA C1  ");
    EXPECT_EQ(CurrentResolutionName(1, 1, 4, cga), "640 x 200 CGA     ");
}

TEST(ChosenEntry, OnlyDigitsUpToTheLastChoice) {
    EXPECT_EQ(ChosenEntry('0', 5), 0);
    EXPECT_EQ(ChosenEntry('5', 5), 5);
    EXPECT_EQ(ChosenEntry('0', 0), 0);
    // '/' and ':' are the characters just before '0' and just after '9', where an off-by-one range
    // check would slip.
    for (const std::uint8_t ignored : {'6', '9', 'a', 'S', ' ', '/', ':', '\0', '\x48'}) {
        EXPECT_EQ(ChosenEntry(ignored, 5), std::nullopt) << int{ignored};
    }
    EXPECT_EQ(ChosenEntry('1', 0), std::nullopt);
}

TEST(EmulationTarget, EntriesOfTheFamily) {
    struct Case {
        int Detected, Entry;
        DriverAndMode Expected;
    };
    // Entries 0 to 2 lead to the same driver and mode on each adapter tried: {1, 1}, {1, 4} and
    // {2, 5}. From entry 3 on, the detected adapter is its own driver and the mode is the entry
    // less 3, so entry 5 on adapter 9 is mode 2. Adapter 5 is the exception: its entry 3 is mode
    // 3, not 0.
    const std::vector<Case> cases{
        {9, 0, {1, 1}}, {9, 1, {1, 4}}, {9, 2, {2, 5}}, {9, 3, {9, 0}},   {9, 5, {9, 2}},
        {3, 4, {3, 1}}, {4, 3, {4, 0}}, {5, 3, {5, 3}}, {10, 3, {10, 0}}, {5, 0, {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EmulationTarget(c.Detected, c.Entry), c.Expected)
            << "adapter " << c.Detected << " entry " << c.Entry;
    }
}

} // namespace
