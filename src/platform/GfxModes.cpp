/*
 * Answers questions about display adapters from fixed tables: which linked driver serves one, how
 * that driver lays out saved images, which mode numbers it takes and what a given mode looks like.
 * FindMode searches MODES by driver and mode number, while DriverServing and ModeRangeOf use their
 * own switches, so a change to the modes has to be carried through all three. Nothing here changes
 * at run time, so the calls may come in any order.
 */
#include "platform/GfxModes.h"

#include "platform/AdapterNumbers.h"

#include <array>

namespace {

constexpr Rgb BLACK{0, 0, 0}, BLUE{0, 0, 170}, GREEN{0, 170, 0}, CYAN{0, 170, 170}, RED{170, 0, 0},
    MAGENTA{170, 0, 170}, BROWN{170, 85, 0}, LIGHT_GREY{170, 170, 170}, DARK_GREY{85, 85, 85},
    LIGHT_BLUE{85, 85, 255}, LIGHT_GREEN{85, 255, 85}, LIGHT_CYAN{85, 255, 255},
    LIGHT_RED{255, 85, 85}, LIGHT_MAGENTA{255, 85, 255}, YELLOW{255, 255, 85}, WHITE{255, 255, 255};

// Indexed by colour number. Entry n + 8 is entry n with 85 added to each component, except brown,
// whose green is 85 rather than 170.
constexpr std::array<Rgb, 16> EGA_PALETTE{
    BLACK,     BLUE,       GREEN,       CYAN,       RED,       MAGENTA,       BROWN,  LIGHT_GREY,
    DARK_GREY, LIGHT_BLUE, LIGHT_GREEN, LIGHT_CYAN, LIGHT_RED, LIGHT_MAGENTA, YELLOW, WHITE};
// With 64 KB the EGA chains planes 0 and 2 in its 350-line mode: colour bit 0 lights
// the blue plane, bit 1 the red one.
constexpr std::array<Rgb, 4> EGA64_PALETTE{BLACK, BLUE, RED, MAGENTA};
constexpr std::array<Rgb, 4> CGA_C0{BLACK, LIGHT_GREEN, LIGHT_RED, YELLOW};
constexpr std::array<Rgb, 4> CGA_C1{BLACK, LIGHT_CYAN, LIGHT_MAGENTA, WHITE};
constexpr std::array<Rgb, 4> CGA_C2{BLACK, GREEN, RED, BROWN};
constexpr std::array<Rgb, 4> CGA_C3{BLACK, CYAN, MAGENTA, LIGHT_GREY};
constexpr std::array<Rgb, 2> MONO{BLACK, WHITE};

struct ModeRow {
    int Driver, Mode;
    // Palette only views one of the arrays above; their static lifetime keeps copies of the facts
    // valid. Its length equals Colours in each row.
    ModeFacts Facts;
};

const std::array MODES{
    ModeRow{CGA, 0, {320, 200, 4, "320 x 200 CGA C0  ", CGA_C0}},
    ModeRow{CGA, 1, {320, 200, 4, "320 x 200 CGA C1  ", CGA_C1}},
    ModeRow{CGA, 2, {320, 200, 4, "320 x 200 CGA C2  ", CGA_C2}},
    ModeRow{CGA, 3, {320, 200, 4, "320 x 200 CGA C3  ", CGA_C3}},
    ModeRow{CGA, 4, {640, 200, 2, "640 x 200 CGA     ", MONO}},
    ModeRow{MCGA, 0, {320, 200, 4, "320 x 200 CGA C0  ", CGA_C0}},
    ModeRow{MCGA, 1, {320, 200, 4, "320 x 200 CGA C1  ", CGA_C1}},
    ModeRow{MCGA, 2, {320, 200, 4, "320 x 200 CGA C2  ", CGA_C2}},
    ModeRow{MCGA, 3, {320, 200, 4, "320 x 200 CGA C3  ", CGA_C3}},
    ModeRow{MCGA, 4, {640, 200, 2, "640 x 200 CGA     ", MONO}},
    ModeRow{MCGA, 5, {640, 480, 2, "640 x 480 MCGA    ", MONO}},
    ModeRow{EGA, 0, {640, 200, 16, "640 x 200 EGA", EGA_PALETTE}},
    ModeRow{EGA, 1, {640, 350, 16, "640 x 350 EGA", EGA_PALETTE}},
    ModeRow{EGA64, 0, {640, 200, 16, "640 x 200 EGA", EGA_PALETTE}},
    ModeRow{EGA64, 1, {640, 350, 4, "640 x 350 EGA", EGA64_PALETTE}},
    ModeRow{EGA_MONO, 3, {640, 350, 2, "640 X 350 EGA MONO", MONO}},
    ModeRow{HERCULES, 0, {720, 348, 2, "720 x 348 HERCULES", MONO}},
    ModeRow{VGA, 0, {640, 200, 16, "640 x 200 EGA", EGA_PALETTE}},
    ModeRow{VGA, 1, {640, 350, 16, "640 x 350 EGA", EGA_PALETTE}},
    ModeRow{VGA, 2, {640, 480, 16, "640 x 480 VGA", EGA_PALETTE}},
    ModeRow{PC3270, 0, {720, 350, 2, "720 x 350 3270 PC", MONO}},
};

} // namespace

std::optional<LinkedDriver> DriverServing(int driver) {
    switch (driver) {
    case CGA:
    case MCGA:
        return LinkedDriver::Cga;
    case EGA:
    case EGA64:
    case EGA_MONO:
    case VGA:
        return LinkedDriver::EgaVga;
    case HERCULES:
        return LinkedDriver::Herc;
    case PC3270:
        return LinkedDriver::Pc3270;
    default:
        return std::nullopt;
    }
}

// Depends on the driver, not the colour count: two-colour EGA_MONO is planar too.
ImageLayout ImageLayoutOf(LinkedDriver driver) {
    return driver == LinkedDriver::EgaVga ? ImageLayout::Planar : ImageLayout::Packed;
}

std::pair<int, int> ModeRangeOf(int driver) {
    switch (driver) {
    case CGA:
        return {0, 4};
    case MCGA:
    case ATT400:
        return {0, 5};
    case EGA:
    case EGA64:
    case IBM8514:
        return {0, 1};
    case EGA_MONO:
        return {3, 3};
    case VGA:
        return {0, 2};
    // Hercules and the 3270 PC land here as well, and mode 0 is their real one, so (0, 0) alone
    // does not show that a number is unknown.
    default:
        return {0, 0};
    }
}

std::optional<ModeFacts> FindMode(int driver, int mode) {
    for (const ModeRow& row : MODES) {
        if (row.Driver == driver && row.Mode == mode) {
            return row.Facts;
        }
    }
    // Also reached for IBM8514 and ATT400, which have a mode range but no rows.
    return std::nullopt;
}

// Computes 10000 * (4/3) * height / width, rounded to nearest by adding half the denominator;
// width must not be 0. For 640 x 350: 14000000 / 1920 = 7291.67, giving 7292; 640 x 480 gives
// exactly 10000.
int AspectXOf(int width, int height) {
    const long long numerator = 40000LL * height;
    const long long denominator = 3LL * width;
    return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}
