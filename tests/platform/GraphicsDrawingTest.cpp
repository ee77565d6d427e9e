/*
 * Draws lines, rectangles, circles, text and single pixels on a Graphics device and reads the
 * screen back to see exactly which pixels changed. Expected pictures come from a formula, a
 * separate reference walk, or the screen's own earlier contents, which XOR drawing must restore.
 * Viewport, draw colour and write mode stay set on a device between calls, so the tests set them
 * in a deliberate order or start a new device. Several cases use coordinates near the limits of
 * int to show that clipping neither overflows nor wraps.
 */
#include "GraphicsTestSupport.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <utility>

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Coordinates are those of the screen whatever viewport is set, and MaxX and MaxY are themselves
// valid positions.
PixelSet LitSet(const Graphics& g) {
    PixelSet lit;
    for (int y = 0; y <= g.MaxY(); ++y) {
        for (int x = 0; x <= g.MaxX(); ++x) {
            if (PixelAt(g, x, y) != 0) {
                lit.insert({x, y});
            }
        }
    }
    return lit;
}

// Random clutter to draw over, so that XOR has something to restore.
void Scribble(Graphics& g, std::mt19937& random) {
    std::uniform_int_distribution<int> x(0, g.MaxX()), y(0, g.MaxY()), c(0, g.MaxColour());
    for (int i = 0; i < 200; ++i) {
        // The last random colour stays selected afterwards, so callers choose their own before
        // drawing.
        g.SetDrawColour(c(random));
        g.DrawLine(x(random), y(random), x(random), y(random));
    }
}

TEST(GraphicsDrawing, LinesHaveTheSamePixelsFromEitherEndAndXorTwiceRestores) {
    Graphics g = StartedDevice(1, 1);
    std::mt19937 random(1996);
    // The margin of 60 on each side gives many lines an endpoint off the screen, so clipped lines
    // are covered too.
    std::uniform_int_distribution<int> x(-60, g.MaxX() + 60), y(-60, g.MaxY() + 60);
    Scribble(g, random);
    const std::vector<std::uint8_t> clutter = ScreenPixels(g);
    Graphics blank = StartedDevice(1, 1);
    for (int i = 0; i < 2000; ++i) {
        const int x1 = x(random), y1 = y(random), x2 = x(random), y2 = y(random);
        SCOPED_TRACE(testing::Message() << x1 << "," << y1 << " - " << x2 << "," << y2);
        blank.ClearScreen();
        blank.SetXorMode(true);
        blank.DrawLine(x1, y1, x2, y2);
        // In XOR mode the reversed line erases the first one, and any pixel that only one of them
        // has stays lit.
        blank.DrawLine(x2, y2, x1, y1);
        ASSERT_EQ(LitPixels(blank), 0) << "reversed line has other pixels";
        if (x1 >= 0 && x1 <= g.MaxX() && y1 >= 0 && y1 <= g.MaxY()) {
            // Cancelling out alone would also succeed if nothing were drawn, so the line is drawn
            // once more and its visible endpoint must be lit.
            blank.DrawLine(x2, y2, x1, y1);
            ASSERT_NE(PixelAt(blank, x1, y1), 0) << "endpoint missing";
        }
        g.SetXorMode(true);
        g.SetDrawColour(3);
        g.DrawLine(x1, y1, x2, y2);
        g.DrawLine(x1, y1, x2, y2);
        // Each round starts from the picture the previous one restored; ASSERT stops at the first
        // difference, which would otherwise spoil all later rounds.
        ASSERT_EQ(ScreenPixels(g), clutter);
    }
}

TEST(GraphicsDrawing, LinesStepOnePixelAtATimeAlongTheLongerAxis) {
    Graphics g = StartedDevice(9, 2);
    g.DrawLine(10, 10, 20, 14);
    const PixelSet lit = LitSet(g);
    EXPECT_EQ(lit.size(), 11u);
    // At x = 12 the exact row is 10.8; the formula gives 10 + (16 + 10) / 20 = 11. Together with
    // the count of 11 this allows one pixel per column and no others.
    for (int x = 10; x <= 20; ++x) {
        // Rounded to the nearest row, halves downwards.
        EXPECT_TRUE(lit.count({x, 10 + (2 * (x - 10) * 4 + 10) / 20})) << x;
    }
}

TEST(GraphicsDrawing, FarOutEndpointsDrawExactlyTheVisiblePartOfTheLine) {
    Graphics g = StartedDevice(9, 2);
    g.DrawLine(-1'000'000'000, -1'000'000'000, 1'000'000'000, 1'000'000'000);
    PixelSet diagonal;
    for (int i = 0; i <= 479; ++i) {
        diagonal.insert({i, i});
    }
    EXPECT_EQ(LitSet(g), diagonal);

    g.ClearScreen();
    // The columns span 2^32 - 2, more than an int can hold, so the differences need a wider type.
    g.DrawLine(INT_MAX, INT_MAX / 2, INT_MIN + 1, INT_MIN / 2);
    // Slope one half through the origin: one pixel per column, on the nearest row.
    const PixelSet lit = LitSet(g);
    EXPECT_EQ(lit.size(), 640u);
    for (const auto& [px, py] : lit) {
        // Both sides are doubled to stay in whole numbers: the row may be half a pixel away from
        // px / 2, so column 5 may hold row 2 or 3.
        EXPECT_LE(std::abs(2 * py - px), 1) << px << "," << py;
    }

    g.ClearScreen();
    // Lines that pass beside the screen must not fold back onto it.
    g.DrawLine(-70'000, -10, 70'000, -1);
    g.DrawLine(700'000, 500, 1'000'000, -500);
    // The rightmost column of this circle is INT_MIN + INT_MAX = -1, just left of the screen.
    g.DrawCircle(INT_MIN, INT_MIN, INT_MAX);
    EXPECT_EQ(LitPixels(g), 0);
}

TEST(GraphicsDrawing, ViewportMovesTheOriginAndClipsWhenAsked) {
    Graphics g = StartedDevice(9, 2);
    g.SetView(100, 50, 199, 99, true);
    g.PlotPixel(0, 0, 1);
    EXPECT_EQ(PixelAt(g, 100, 50), 1);
    g.DrawLine(-50, 10, 500, 10);
    g.DrawRect(-5, 20, 120, 30);
    g.PlotPixel(-1, 0, 2);
    // The centre is the bottom left corner of the view, so only a quarter of the circle may
    // appear.
    g.DrawCircle(0, 49, 10);
    for (const auto& [x, y] : LitSet(g)) {
        EXPECT_TRUE(x >= 100 && x <= 199 && y >= 50 && y <= 99) << x << "," << y;
    }
    EXPECT_EQ(PixelAt(g, 100, 60), 15);
    EXPECT_EQ(PixelAt(g, 199, 60), 15);

    g.ClearScreen();
    g.SetView(100, 50, 199, 99, false);
    g.DrawLine(-50, 10, 10000, 10);
    EXPECT_EQ(PixelAt(g, 50, 60), 15) << "drawn outside the viewport";
    EXPECT_EQ(PixelAt(g, 639, 60), 15);
    // The line starts at screen column 100 - 50 = 50 and stops at 639, which makes 590 pixels.
    EXPECT_EQ(LitPixels(g), 590) << "but never outside the screen";
    EXPECT_EQ(g.GetView(), (ViewPort{100, 50, 199, 99, false}));
}

TEST(GraphicsDrawing, ViewportsOutsideTheScreenAreRefused) {
    Graphics g = StartedDevice(1, 1);
    g.SetView(10, 10, 20, 20, true);
    // In turn: left of the screen, one column too wide, one row too low, and corners in the wrong
    // order. Each must leave the earlier view in force.
    for (const ViewPort bad : {ViewPort{-1, 0, 10, 10}, ViewPort{0, 0, 320, 10},
                               ViewPort{0, 0, 10, 200}, ViewPort{20, 0, 10, 10}}) {
        g.SetView(bad.X1, bad.Y1, bad.X2, bad.Y2, true);
        EXPECT_EQ(g.LastGraphError(), GR_ERROR);
        EXPECT_EQ(g.GetView(), (ViewPort{10, 10, 20, 20, true}));
    }
}

TEST(GraphicsDrawing, ClearViewFillsOnlyTheViewportWithTheBackground) {
    Graphics g = StartedDevice(9, 0);
    g.SetBackColour(4);
    g.ClearScreen();
    // Changed after the screen was cleared with 4, so the area filled by ClearView stands out from
    // its surroundings.
    g.SetBackColour(2);
    g.SetView(10, 20, 29, 39, false);
    g.ClearView();
    EXPECT_EQ(PixelAt(g, 10, 20), 2);
    EXPECT_EQ(PixelAt(g, 29, 39), 2);
    EXPECT_EQ(PixelAt(g, 30, 39), 4);
    EXPECT_EQ(PixelAt(g, 10, 19), 4);
}

TEST(GraphicsDrawing, RectanglesCirclesAndTextFlipEachPixelOnceInXor) {
    Graphics g = StartedDevice(9, 2);
    std::mt19937 random(7);
    Scribble(g, random);
    const std::vector<std::uint8_t> clutter = ScreenPixels(g);
    g.SetXorMode(true);
    g.SetDrawColour(9);
    g.SelectFont(1, 0, 1);
    g.ScaleFont(64, 96, 48, 60);
    for (int round = 0; round < 2; ++round) {
        // The corners come in reverse order here, and the next rectangle has no width, so its left
        // and right sides are the same column.
        g.DrawRect(630, 470, 5, 3);
        g.DrawRect(50, 50, 50, 80);
        g.DrawCircle(320, 240, 100);
        g.DrawCircle(0, 0, 1);
        g.DrawText(-3, 100, "ascisse da -1.5 <ESC>=STOP");
    }
    EXPECT_EQ(ScreenPixels(g), clutter);

    Graphics blank = StartedDevice(9, 2);
    blank.DrawRect(10, 10, 13, 12);
    // The outline of 4 by 3 pixels: two rows of 4 and one pixel on each side between them.
    EXPECT_EQ(LitPixels(blank), 10);
}

TEST(GraphicsDrawing, PlotPixelAlwaysWritesItsColour) {
    Graphics g = StartedDevice(9, 2);
    g.SetXorMode(true);
    g.PlotPixel(5, 5, 12);
    g.PlotPixel(5, 5, 12);
    // With XOR the second plot would have brought the pixel back to 0.
    EXPECT_EQ(PixelAt(g, 5, 5), 12);
}

// The classic incremental midpoint walk, to check the device against.
PixelSet MidpointCircle(int cx, int cy, int r, int maxX, int maxY) {
    PixelSet pixels;
    // d tells on which side of the circle the point halfway between the two candidate rows lies;
    // its exact start, 5/4 - r, is rounded to 1 - r.
    long long x = 0, y = r, d = 1 - r;
    auto put = [&](long long px, long long py) {
        if (px >= 0 && px <= maxX && py >= 0 && py <= maxY) {
            pixels.insert({static_cast<int>(px), static_cast<int>(py)});
        }
    };
    // Only the eighth from (0, r) to the diagonal is walked; swapping u and v and changing signs
    // gives the other seven, and the set absorbs points that coincide.
    while (x <= y) {
        for (const auto& [u, v] : {std::pair{x, y}, std::pair{y, x}}) {
            put(cx + u, cy + v);
            put(cx - u, cy + v);
            put(cx + u, cy - v);
            put(cx - u, cy - v);
        }
        // Below zero the halfway point is inside, so y stays; otherwise y drops by one. Both sums
        // use the old x and y, so they come before the steps. For r = 2, d goes from -1 to 2 to 5,
        // and the points walked are (0,2) and (1,2).
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
    return pixels;
}

TEST(GraphicsDrawing, CirclesAreTheMidpointCircle) {
    struct Case {
        int X, Y, Radius;
    };
    // The two huge circles touch the screen with just a small arc: the first has its top at row
    // 1,000,240 - 1,000,000 = 240, the second its right edge at column 700,100 - 700,000 = 100.
    const Case cases[] = {{100, 100, 0},           {100, 100, 1}, {100, 100, 2},
                          {320, 240, 37},          {5, 470, 200}, {320, 1'000'240, 1'000'000},
                          {-700'000, 240, 700'100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Radius);
        Graphics g = StartedDevice(9, 2);
        g.DrawCircle(c.X, c.Y, c.Radius);
        EXPECT_EQ(LitSet(g), MidpointCircle(c.X, c.Y, c.Radius, 639, 479));
    }
    Graphics g = StartedDevice(9, 2);
    g.DrawCircle(100, 100, 1);
    EXPECT_EQ(LitSet(g), (PixelSet{{99, 100}, {101, 100}, {100, 99}, {100, 101}}));
}

TEST(GraphicsDrawing, VersionGrowsWithEveryChange) {
    Graphics g = StartedDevice(9, 2);
    std::uint64_t seen = g.Version();
    // Moves the mark on with every call, so each check covers only the drawing call just before
    // it.
    auto grew = [&] {
        const bool more = g.Version() > seen;
        seen = g.Version();
        return more;
    };
    g.DrawLine(0, 0, 1, 1);
    EXPECT_TRUE(grew());
    g.PlotPixel(3, 3, 1);
    EXPECT_TRUE(grew());
    g.DrawText(0, 0, "x");
    EXPECT_TRUE(grew());
    g.ClearView();
    EXPECT_TRUE(grew());
    g.LeaveGraphMode();
    EXPECT_TRUE(grew());
    g.EnterGraphMode(2);
    EXPECT_TRUE(grew());
}

} // namespace
