/*
 * Captures parts of the screen into byte images, checks their size and bytes, and shows them
 * again. An image holds the width and height, each less one, as two 16-bit numbers with the low
 * byte first, then the pixel rows, then two spare bytes, so it is 6 bytes larger than its pixels.
 * Capture asks ImageBytes for the size before it copies, and ShowImage places the result relative
 * to the current viewport. Images over 65,535 bytes do not exist: ImageBytes answers 0 for them,
 * and CaptureImage reports an error.
 */
#include "GraphicsTestSupport.h"

#include <gtest/gtest.h>
#include <random>

namespace {

struct SaveCase {
    int Driver, Mode;
    int Bytes; // 0: over 65,535
};

// For driver 1, mode 1: 320 pixels of 2 bits take 80 bytes a row, and 200 rows plus 6 bytes give
// 16006. Driver 9, mode 2 would need 4 * 80 * 480 = 153,600 bytes for its pixels alone, hence the
// 0.
const SaveCase WHOLE_SCREENS[] = {{1, 0, 16006}, {1, 1, 16006}, {1, 3, 16006}, {1, 4, 16006},
                                  {2, 1, 16006}, {2, 4, 16006}, {2, 5, 38406}, {3, 0, 64006},
                                  {4, 0, 64006}, {9, 0, 64006}, {5, 3, 0},     {9, 2, 0},
                                  {7, 0, 31326}, {10, 0, 31506}};

std::vector<std::uint8_t> Capture(const Graphics& g, int x1, int y1, int x2, int y2) {
    // The area must fit the size limit: for a larger one ImageBytes gives 0 and the buffer would
    // be empty.
    std::vector<std::uint8_t> image(g.ImageBytes(x1, y1, x2, y2));
    g.CaptureImage(x1, y1, x2, y2, image);
    return image;
}

void FillRandomly(Graphics& g, std::mt19937& random) {
    std::uniform_int_distribution<int> colour(0, g.MaxColour());
    for (int y = 0; y <= g.MaxY(); ++y) {
        for (int x = 0; x <= g.MaxX(); ++x) {
            g.PlotPixel(x, y, colour(random));
        }
    }
}

TEST(GraphicsImage, WholeScreenImagesHaveTheSizeOfTheirDriversLayout) {
    for (const SaveCase& c : WHOLE_SCREENS) {
        const Graphics g = StartedDevice(c.Driver, c.Mode);
        EXPECT_EQ(g.ImageBytes(0, 0, g.MaxX(), g.MaxY()), c.Bytes) << c.Driver << " " << c.Mode;
    }
    const Graphics cga = StartedDevice(1, 1);
    EXPECT_EQ(cga.ImageBytes(0, 0, 0, 0), 1 + 6);
    // Five pixels of 2 bits are 10 bits, rounded up to 2 whole bytes for each of the two rows.
    EXPECT_EQ(cga.ImageBytes(4, 0, 0, 1), 2 * 2 + 6) << "corners in either order";
    const Graphics ega = StartedDevice(9, 0);
    // Nine pixels need 2 bytes in each of the four planes.
    EXPECT_EQ(ega.ImageBytes(0, 0, 8, 0), 4 * 2 + 6);
    EXPECT_EQ(ega.ImageBytes(0, 0, 1'000'000, 0), 0);
}

TEST(GraphicsImage, CgaPictureBeginsWithItsSizeAndEndsWithTwoSpareBytes) {
    Graphics g = StartedDevice(1, 1);
    g.PlotPixel(0, 0, 1);
    g.PlotPixel(1, 0, 2);
    g.PlotPixel(2, 0, 3);
    g.PlotPixel(319, 199, 3);
    const std::vector<std::uint8_t> image = Capture(g, 0, 0, 319, 199);
    ASSERT_EQ(image.size(), 16006u);
    // 0x013F is 319 and 0x00C7 is 199. The first four pixels, 1, 2, 3 and 0, pack as 01 10 11 00,
    // which is 0x6C.
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin(), image.begin() + 5),
              (std::vector<std::uint8_t>{0x3F, 0x01, 0xC7, 0x00, 0x6C}));
    EXPECT_EQ(image[4 + 199 * 80 + 79], 0x03);
    EXPECT_EQ(image[16004], 0);
    EXPECT_EQ(image[16005], 0);
}

TEST(GraphicsImage, RowLayoutsPackBitsFromTheLeftmostPixel) {
    // With one bit per pixel, 0 and 3 give 1001 0000 and 9 gives 0100 0000. With two bits, 9 is
    // masked to 1, giving 0x41, 0x00, 0x10. Planar modes store a row plane by plane, highest bit
    // first: colour 9 fills the first and last planes, and for driver 4, mode 1, where only its
    // lowest bit remains, just the last.
    struct Case {
        int Driver, Mode;
        std::vector<std::uint8_t> FirstRow; // image of (0,0)-(9,0) after the header
    };
    // Pixels 0, 3 and 9 lit with colour 9 (1001 in binary, masked to the mode).
    const Case cases[] = {
        {1, 4, {0x90, 0x40}},
        {7, 0, {0x90, 0x40}},
        {10, 0, {0x90, 0x40}},
        {1, 1, {0x41, 0x00, 0x10}},
        {9, 0, {0x90, 0x40, 0x00, 0x00, 0x00, 0x00, 0x90, 0x40}},
        {4, 1, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x90, 0x40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Driver << " " << c.Mode);
        Graphics g = StartedDevice(c.Driver, c.Mode);
        for (const int x : {0, 3, 9}) {
            g.PlotPixel(x, 0, 9);
        }
        const std::vector<std::uint8_t> image = Capture(g, 0, 0, 9, 0);
        ASSERT_EQ(image.size(), c.FirstRow.size() + 6);
        EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 4, image.end() - 2), c.FirstRow);
        EXPECT_EQ(image[0], 9);
        EXPECT_EQ(image[2], 0);
    }
}

TEST(GraphicsImage, CaptureThenShowRestoresEveryModeExactly) {
    std::mt19937 random(42);
    for (const DriverMode m : ALL_MODES) {
        SCOPED_TRACE(testing::Message() << m.Driver << " " << m.Mode);
        Graphics g = StartedDevice(m.Driver, m.Mode);
        FillRandomly(g, random);
        const std::vector<std::uint8_t> before = ScreenPixels(g);
        // A strip whose width is no multiple of 8, as the save notice keeps.
        const int top = g.MaxY() / 3;
        const std::vector<std::uint8_t> strip = Capture(g, 3, top, g.MaxX() - 2, top + 40);
        // The view starts where the strip was captured, so ClearView wipes just that strip and
        // showing it at (0, 0) puts it back in place.
        g.SetView(3, top, g.MaxX() - 2, top + 40, false);
        g.ClearView();
        // Makes sure the strip was really wiped; otherwise the comparison below would prove
        // nothing.
        ASSERT_NE(ScreenPixels(g), before);
        g.ShowImage(0, 0, strip);
        EXPECT_EQ(ScreenPixels(g), before);
        // Modes whose full screen exceeds the size limit are tested with the strip alone.
        if (g.ImageBytes(0, 0, g.MaxX(), g.MaxY()) != 0) {
            g.SetView(0, 0, g.MaxX(), g.MaxY(), false);
            const std::vector<std::uint8_t> whole = Capture(g, 0, 0, g.MaxX(), g.MaxY());
            g.ClearScreen();
            g.ShowImage(0, 0, whole);
            EXPECT_EQ(ScreenPixels(g), before);
        }
        EXPECT_EQ(g.LastGraphError(), GR_OK);
    }
}

TEST(GraphicsImage, ShowImageIsPlacedInTheViewportAndClipped) {
    Graphics g = StartedDevice(9, 0);
    g.SetDrawColour(5);
    g.DrawRect(0, 0, 9, 9);
    const std::vector<std::uint8_t> box = Capture(g, 0, 0, 9, 9);
    g.ClearScreen();
    g.SetView(600, 150, 639, 199, true);
    g.ShowImage(35, 45, box);
    EXPECT_EQ(PixelAt(g, 635, 195), 5);
    EXPECT_EQ(PixelAt(g, 639, 195), 5);
    EXPECT_EQ(PixelAt(g, 635, 199), 5);
    // The box lands at (635, 195) on the screen and only 5 by 5 of its pixels fit: 5 of the top
    // edge and 5 of the left, with the corner shared.
    EXPECT_EQ(LitPixels(g), 9);
    g.SetXorMode(true);
    g.ShowImage(0, 0, box);
    g.ShowImage(0, 0, box);
    EXPECT_EQ(PixelAt(g, 600, 150), 5) << "images are copied, whatever the write mode";
}

TEST(GraphicsImage, CapturingOffTheScreenGivesColourZero) {
    Graphics g = StartedDevice(7, 0);
    g.SetView(0, 0, g.MaxX(), g.MaxY(), false);
    g.ClearScreen();
    g.PlotPixel(0, 0, 1);
    // The area is 16 pixels by 2 rows. Row -1 is wholly off the screen, and pixel (0, 0) is the
    // ninth of its row, so it opens the second byte as 0x80.
    const std::vector<std::uint8_t> image = Capture(g, -8, -1, 7, 0);
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 4, image.end() - 2),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x00, 0x80}));
}

TEST(GraphicsImage, BadBuffersAreRefusedWithAnError) {
    Graphics g = StartedDevice(9, 0);
    // One byte too short, and filled with a pattern so that even a partial copy would be seen.
    std::vector<std::uint8_t> small(g.ImageBytes(0, 0, 15, 15) - 1, 0xAA);
    g.CaptureImage(0, 0, 15, 15, small);
    EXPECT_EQ(g.LastGraphError(), GR_ERROR);
    EXPECT_EQ(small[0], 0xAA);
    // The header promises 16 by 16 pixels but a single byte follows, so nothing may be drawn.
    const std::vector<std::uint8_t> truncated{15, 0, 15, 0, 0xFF};
    g.ShowImage(0, 0, truncated);
    EXPECT_EQ(g.LastGraphError(), GR_ERROR);
    EXPECT_EQ(LitPixels(g), 0);
    std::vector<std::uint8_t> whole(65535);
    g.EnterGraphMode(2);
    g.CaptureImage(0, 0, g.MaxX(), g.MaxY(), whole);
    EXPECT_EQ(g.LastGraphError(), GR_ERROR) << "over 65,535 bytes";
    // Reading the error also resets it, so a second read gives GR_OK; each check above must
    // therefore read it just once.
    EXPECT_EQ(g.LastGraphError(), GR_OK);
}

} // namespace
