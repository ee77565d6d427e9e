/*
 * Starts a Graphics device on one adapter and mode after another and checks what it then reports:
 * size, colours, palette, name, aspect, error code and whether graphics are shown. StartedDevice
 * does the installing and the first InitGraph; the tests then go on through ShutGraph, InitGraph,
 * EnterGraphMode or LeaveGraphMode and read the state back. InitGraph takes driver and mode by
 * reference and writes its choice there, so tests that need the choice call it again with their
 * own variables. Reading LastGraphError clears it, so each error has to be read once, straight
 * after the call that set it.
 */
#include "GraphicsTestSupport.h"
#include "platform/Png.h"
#include "support/Session.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct ModeCase {
    int Driver, Mode;
    // Colours is a count, so the highest colour index is one less: 4 colours give a MaxColour of
    // 3.
    int Width, Height, Colours;
    // Compared character for character, so the trailing blanks that fill the CGA and MCGA names to
    // 18 characters matter.
    std::string Name;
    // Pixel width for a height of 10000 on a 4:3 screen, that is 10000 * 4/3 * Height / Width,
    // rounded: 320 x 200 gives 8333, 720 x 348 gives 6444 and 640 x 480 gives 10000, square
    // pixels.
    int AspectX;
};

// The same resolution can differ in depth by driver: 640 x 350 has 16 colours on drivers 3 and 9,
// 4 on driver 4 and 2 on driver 5.
const ModeCase MODES[] = {
    {1, 0, 320, 200, 4, "320 x 200 CGA C0  ", 8333},
    {1, 1, 320, 200, 4, "320 x 200 CGA C1  ", 8333},
    {1, 2, 320, 200, 4, "320 x 200 CGA C2  ", 8333},
    {1, 3, 320, 200, 4, "320 x 200 CGA C3  ", 8333},
    {1, 4, 640, 200, 2, "640 x 200 CGA     ", 4167},
    {2, 3, 320, 200, 4, "320 x 200 CGA C3  ", 8333},
    {2, 4, 640, 200, 2, "640 x 200 CGA     ", 4167},
    {2, 5, 640, 480, 2, "640 x 480 MCGA    ", 10000},
    {3, 0, 640, 200, 16, "640 x 200 EGA", 4167},
    {3, 1, 640, 350, 16, "640 x 350 EGA", 7292},
    {4, 0, 640, 200, 16, "640 x 200 EGA", 4167},
    {4, 1, 640, 350, 4, "640 x 350 EGA", 7292},
    {5, 3, 640, 350, 2, "640 X 350 EGA MONO", 7292},
    {7, 0, 720, 348, 2, "720 x 348 HERCULES", 6444},
    {9, 0, 640, 200, 16, "640 x 200 EGA", 4167},
    {9, 1, 640, 350, 16, "640 x 350 EGA", 7292},
    {9, 2, 640, 480, 16, "640 x 480 VGA", 10000},
    {10, 0, 720, 350, 2, "720 x 350 3270 PC", 6481},
};

TEST(GraphicsModes, EveryModeHasItsSizeNameColoursAndAspect) {
    for (const ModeCase& c : MODES) {
        SCOPED_TRACE(c.Name);
        Graphics g = StartedDevice(c.Driver, c.Mode);
        EXPECT_EQ(g.LastGraphError(), GR_OK);
        EXPECT_EQ(g.CurrentDriver(), c.Driver);
        EXPECT_EQ(g.CurrentGraphMode(), c.Mode);
        EXPECT_EQ(g.MaxX(), c.Width - 1);
        EXPECT_EQ(g.MaxY(), c.Height - 1);
        EXPECT_EQ(g.MaxColour(), c.Colours - 1);
        EXPECT_EQ(g.ModeName(c.Mode), c.Name);
        EXPECT_EQ(g.DeviceAspect(), std::make_pair(c.AspectX, 10000));
        // The framebuffer holds one element a pixel whatever the colour depth, so a two-colour 640
        // x 200 mode still has 128000 elements.
        EXPECT_EQ(g.Framebuffer().size(), static_cast<std::size_t>(c.Width * c.Height));
        EXPECT_EQ(g.Palette().size(), static_cast<std::size_t>(c.Colours));
        EXPECT_TRUE(g.GraphicsShown());
    }
}

TEST(GraphicsModes, ModeRangesFollowTheAdapterTable) {
    // No driver is installed or started here: the ranges must be available from a bare device.
    const Graphics g;
    // Indexed by driver number, so the first pair just fills place 0, which the loop skips. Driver
    // 5 has 3 as its lowest and highest mode, so a range need not begin at 0.
    const std::pair<int, int> ranges[] = {{0, 0}, {0, 4}, {0, 5}, {0, 1}, {0, 1}, {3, 3},
                                          {0, 1}, {0, 0}, {0, 5}, {0, 2}, {0, 0}};
    for (int driver = 1; driver <= 10; ++driver) {
        EXPECT_EQ(g.ModeRange(driver), ranges[driver]) << driver;
    }
}

TEST(GraphicsModes, DetectionStartsTheAdapterFoundInItsHighestMode) {
    const std::pair<int, int> highest[] = {{1, 4}, {2, 5}, {3, 1}, {4, 1},
                                           {5, 3}, {7, 0}, {9, 2}, {10, 0}};
    for (const auto& [adapter, mode] : highest) {
        int driver = 0, chosen = 0;
        // Driver 0 asks for detection. StartedDevice passes InitGraph its own copies of driver and
        // mode, so the choice is lost to the caller; the device is shut and started again below
        // with local variables that receive it.
        Graphics g = StartedDevice(0, 0, adapter);
        g.ShutGraph();
        g.InitGraph(driver, chosen);
        EXPECT_EQ(driver, adapter);
        EXPECT_EQ(chosen, mode);
        EXPECT_EQ(g.DetectedAdapter(), adapter);
        EXPECT_EQ(g.CurrentDriver(), adapter);
        EXPECT_TRUE(g.GraphicsShown());
    }
}

TEST(GraphicsModes, NothingDetectedLeavesDriverZeroAndAnError) {
    // Adapter 0 stands for no adapter found. The second InitGraph shows that the driver variable
    // stays 0, and the size and current driver must read as 0 too.
    Graphics g = StartedDevice(0, 0, 0);
    int driver = 0, mode = 0;
    g.InitGraph(driver, mode);
    EXPECT_EQ(driver, 0);
    EXPECT_EQ(g.LastGraphError(), GR_NOT_DETECTED);
    EXPECT_FALSE(g.GraphicsShown());
    EXPECT_EQ(g.MaxX(), 0);
    EXPECT_EQ(g.CurrentDriver(), 0);
}

TEST(GraphicsModes, OnlyInstalledLinkedDriversStart) {
    struct Case {
        int Driver, Mode, Error;
    };
    // Drivers 6 and 8 have mode ranges but none of the four installed drivers serves them, so they
    // count as not linked; 11 and -1 lie outside the drivers 1 to 10 and are invalid.
    const Case cases[] = {{6, 0, GR_DRIVER_NOT_LINKED},
                          {8, 0, GR_DRIVER_NOT_LINKED},
                          {11, 0, GR_INVALID_DRIVER},
                          {-1, 0, GR_INVALID_DRIVER}};
    for (const Case& c : cases) {
        Graphics g = StartedDevice(c.Driver, c.Mode);
        EXPECT_EQ(g.LastGraphError(), c.Error) << c.Driver << " " << c.Mode;
        EXPECT_FALSE(g.GraphicsShown());
    }
    // The adapter is there but no driver is installed. After the failed start the same object must
    // start normally once EgaVga is installed, with no ShutGraph in between.
    Graphics bare(9);
    int driver = 9, mode = 2;
    bare.InitGraph(driver, mode);
    EXPECT_EQ(bare.LastGraphError(), GR_DRIVER_NOT_LINKED);
    bare.InstallDriver(LinkedDriver::EgaVga);
    bare.InitGraph(driver, mode);
    EXPECT_EQ(bare.LastGraphError(), GR_OK);
    EXPECT_TRUE(bare.GraphicsShown());
}

TEST(GraphicsModes, RestartingWithAnotherDriversModeStartsTheHighestMode) {
    Graphics g = StartedDevice(1, 1, 5);
    g.ShutGraph();
    // Mode 1 belongs to driver 1 but lies outside driver 5's range of 3 to 3. InitGraph replaces
    // it with the highest mode, writes 3 back and reports no error.
    int driver = 5, mode = 1;
    g.InitGraph(driver, mode);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(g.CurrentGraphMode(), 3);
    EXPECT_EQ(g.LastGraphError(), GR_OK);
    // Unlike InitGraph, EnterGraphMode does not replace a mode out of range: it sets an error and
    // leaves the current mode as it was.
    g.EnterGraphMode(1);
    EXPECT_EQ(g.LastGraphError(), GR_INVALID_MODE);
    EXPECT_EQ(g.CurrentGraphMode(), 3);
}

TEST(GraphicsModes, PalettesAreTheAdaptersStandardOnes) {
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    EXPECT_EQ(StartedDevice(1, 0).Palette()[3], (Rgb{255, 255, 85})); // C0 yellow
    EXPECT_EQ(StartedDevice(1, 1).Palette()[1], (Rgb{85, 255, 255})); // C1 light cyan
    EXPECT_EQ(StartedDevice(1, 1).Palette()[3], white);
    EXPECT_EQ(StartedDevice(1, 2).Palette()[3], (Rgb{170, 85, 0}));    // C2 brown
    EXPECT_EQ(StartedDevice(1, 3).Palette()[3], (Rgb{170, 170, 170})); // C3 light grey
    const Graphics vga = StartedDevice(9, 2);
    EXPECT_EQ(vga.Palette()[0], black);
    // Index 6 is brown, with its green halved to 85, not the dark yellow 170, 170, 0 that the
    // pattern of the other dark colours would give.
    EXPECT_EQ(vga.Palette()[6], (Rgb{170, 85, 0}));
    EXPECT_EQ(vga.Palette()[12], (Rgb{255, 85, 85}));
    EXPECT_EQ(vga.Palette()[15], white);
    // The two-colour modes share one palette, black then white, whichever adapter they run on.
    for (const DriverMode mono : {DriverMode{1, 4}, {2, 5}, {5, 3}, {7, 0}, {10, 0}}) {
        const Graphics g = StartedDevice(mono.Driver, mono.Mode);
        EXPECT_EQ(std::vector<Rgb>(g.Palette().begin(), g.Palette().end()),
                  (std::vector<Rgb>{black, white}));
    }
}

TEST(GraphicsModes, EnteringAModeResetsTheDrawingState) {
    Graphics g = StartedDevice(9, 2);
    // Moves each setting away from its default first, so that the checks after EnterGraphMode can
    // tell a reset from a value that never changed.
    g.SetView(10, 10, 20, 20, false);
    g.SetDrawColour(3);
    g.SetBackColour(4);
    g.SetXorMode(true);
    g.SelectFont(1, 0, 1);
    g.ClearScreen();
    g.EnterGraphMode(1);
    EXPECT_EQ(g.GetView(), (ViewPort{0, 0, 639, 349, true}));
    EXPECT_EQ(g.GetDrawColour(), 15);
    EXPECT_EQ(g.GetBackColour(), 0);
    // A height of 8 means the bitmap font is back; the stroked font selected above would be
    // taller.
    EXPECT_EQ(g.TextHeightOf("A"), 8);
    EXPECT_EQ(LitPixels(g), 0);
    // The same line twice tells the write modes apart: in XOR the second would cancel the first,
    // 15 ^ 15 = 0, while copying leaves 15.
    g.DrawLine(0, 0, 5, 0);
    g.DrawLine(0, 0, 5, 0);
    EXPECT_EQ(PixelAt(g, 3, 0), 15) << "copy mode";
}

TEST(GraphicsModes, ColoursBeyondTheModesDepthAreMasked) {
    Graphics g = StartedDevice(4, 1);
    g.SetDrawColour(14);
    // Four colours keep the low two bits: 14 is binary 1110 and becomes 2, and 15 becomes 3 below.
    // Two colours keep one bit, so 6 becomes 0 and the pixel stays dark.
    EXPECT_EQ(g.GetDrawColour(), 2);
    g.PlotPixel(0, 0, 15);
    EXPECT_EQ(PixelAt(g, 0, 0), 3);
    Graphics mono = StartedDevice(7, 0);
    mono.PlotPixel(0, 0, 6);
    EXPECT_EQ(PixelAt(mono, 0, 0), 0);
}

TEST(GraphicsModes, LeavingShowsTheTextScreenAndKeepsTheMode) {
    Graphics g = StartedDevice(9, 2);
    const std::uint64_t before = g.Version();
    g.LeaveGraphMode();
    EXPECT_FALSE(g.GraphicsShown());
    // Leaving must raise Version although nothing was drawn, while the mode's size stays readable
    // until the device is shut.
    EXPECT_GT(g.Version(), before);
    EXPECT_EQ(g.MaxX(), 639);
    g.ShutGraph();
    g.DrawLine(0, 0, 10, 10);
    EXPECT_EQ(g.LastGraphError(), GR_NOT_STARTED);
    EXPECT_EQ(g.LastGraphError(), GR_OK) << "reading clears it";
}

TEST(GraphicsModes, EveryModeDumpsAsAnIndexedPngWithItsColours) {
    const TempDir dir;
    for (const DriverMode m : ALL_MODES) {
        Graphics g = StartedDevice(m.Driver, m.Mode);
        // Each line starts and ends one pixel right of the one before, so a later colour never
        // covers an earlier one completely and every index of the mode reaches the file.
        for (int colour = 0; colour <= g.MaxColour(); ++colour) {
            g.SetDrawColour(colour);
            g.DrawLine(colour, 0, colour + 100, g.MaxY());
        }
        const std::filesystem::path png =
            dir / (std::to_string(m.Driver) + "-" + std::to_string(m.Mode) + ".png");
        ASSERT_TRUE(WriteIndexedPng(png, g.Width(), g.Height(), g.Framebuffer(), g.Palette()));
        const IndexedImage image = ReadIndexedPng(png);
        EXPECT_EQ(image.Width, g.Width());
        EXPECT_EQ(image.Height, g.Height());
        // Pixels are compared as palette indices, not as colours, so a writer that reordered the
        // palette would fail even if the picture looked the same.
        EXPECT_EQ(image.Pixels, ScreenPixels(g));
        EXPECT_EQ(image.Palette, std::vector<Rgb>(g.Palette().begin(), g.Palette().end()));
    }
}

} // namespace
