/*
 * Checks the numbers behind a plot's frame and then the frame, axes and ticks as they appear on
 * the screen. Rounding, the tick unit and the area's width are tested as plain functions with
 * tables of values. The other tests build a PlotPc, change its region or configuration, and only
 * then call SetUpPlotFrame, which fills P.Frame and draws. Results are read both from that
 * structure and from the lit pixels, where TicksOf finds the ticks beside the axes.
 */
#include "plot/PlotFrame.h"

#include "PlotPc.h"
#include "textui/TextLineHeight.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr std::int32_t INT32_HIGH = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t INT32_LOW = std::numeric_limits<std::int32_t>::min();

// Results stay within 32 bits: 2147483646.6 rounds up to exactly the highest value, while 3e9 and
// 1e300 are held there. Negative infinity gives the lowest value and a NaN gives 0.
TEST(Round, HalvesGoAwayFromZeroAndTheRangeIsKept) {
    const struct {
        double Value;
        std::int32_t Expected;
    } cases[] = {
        {0.5, 1},
        {-0.5, -1},
        {1.5, 2},
        {2.5, 3},
        {-2.5, -3},
        {2.4999, 2},
        {-0.4, 0},
        {238.5, 239},
        {2147483646.6, INT32_HIGH},
        {3e9, INT32_HIGH},
        {-3e9, INT32_LOW},
        {1e300, INT32_HIGH},
        {-INFINITY, INT32_LOW},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.Value), c.Expected) << c.Value;
    }
}

TEST(ChooseTickUnit, GivesOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double Width, Unit;
        int Count;
    } cases[] = {
        {10, 1, 10},     {7, 1, 7},      {4, 0.5, 8},      {3, 0.5, 6},     {2, 0.2, 10},
        {1.2, 0.1, 12},  {1, 0.1, 10},   {0.3, 0.05, 6},   {0.12, 0.05, 2}, {30, 5, 6},
        {2e10, 2e9, 10}, {4e10, 5e9, 8}, {1e-6, 1e-7, 10},
    };
    for (const auto& c : cases) {
        const TickUnit t = ChooseTickUnit(c.Width);
        // Units such as 0.1 have no exact binary form, so a difference in the last few bits is
        // accepted.
        EXPECT_DOUBLE_EQ(t.Unit, c.Unit) << c.Width;
        EXPECT_EQ(t.Count, c.Count) << c.Width;
    }
}

TEST(AreaWidthFor, AnAspectThatDoesNotFitGivesTheNearestWidthThatDoes) {
    const struct {
        double Aspect;
        int Expected;
    } cases[] = {
        {1, 478},      {0.75, 637},
        {2, 239},      {0.5, 637},
        {0, 637},      {-1, 637},
        {1e-300, 637}, {1e300, 2},
        {400, 2},      {std::numeric_limits<double>::quiet_NaN(), 637},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AreaWidthFor(478, c.Aspect, 639), c.Expected) << c.Aspect;
    }
}

// The geometry of the frame in each mode with the mode's own ASPECT, and in VGA with values
// of ASPECT that do not fit: the area and its frame always stay on the screen.
TEST(SetUpPlotFrame, PlacesTheAreaAtTheRightOfTheScreen) {
    const struct {
        int Adapter, Mode;
        double Aspect; // 0: the mode's own
        int Left, Width, Height;
    } cases[] = {
        {9, 2, 1, 161, 478, 478},  {9, 2, 0, 161, 478, 478}, {9, 1, 0, 162, 477, 348},
        {9, 0, 0, 164, 475, 198},  {1, 1, 0, 81, 238, 198},  {7, 0, 0, 182, 537, 346},
        {10, 0, 0, 182, 537, 348}, {9, 2, -3, 2, 637, 478},  {9, 2, 1e-9, 2, 637, 478},
        {9, 2, 1e9, 637, 2, 478},
    };
    for (const auto& c : cases) {
        PlotPc pc("", c.Adapter, c.Mode);
        // This has to come before the set-up, which reads the aspect to size the area.
        if (c.Aspect != 0) {
            pc.P.Config.ASPECT = c.Aspect;
        }
        SetUpPlotFrame(pc.P);
        const PlotFrame& f = pc.P.Frame;
        const Graphics& g = pc.Pc.Gfx;
        SCOPED_TRACE(testing::Message() << c.Adapter << " mode " << c.Mode << " " << c.Aspect);
        EXPECT_EQ(f.AreaLeft, c.Left);
        EXPECT_EQ(f.AreaWidth, c.Width);
        EXPECT_EQ(f.AreaHeight, c.Height);
        // The area ends one pixel short of the screen's edge to leave room for the frame, and its
        // left side follows from the width: 638 - 478 + 1 = 161 on the 640 x 480 screen.
        EXPECT_EQ(f.AreaRight, g.MaxX() - 1);
        EXPECT_EQ(f.AreaTop, 1);
        EXPECT_EQ(f.AreaBottom, g.MaxY() - 1);
        EXPECT_EQ(f.LastColumn, c.Width - 1);
        EXPECT_EQ(f.LastRow, c.Height - 1);
        // The ten units span the steps between pixels, one fewer than the pixels, so both ends of
        // the range fall on a pixel.
        EXPECT_DOUBLE_EQ(f.UnitsPerPixelX, 10.0 / (c.Width - 1));
        // Two opposite corners of the frame, each one pixel outside the area.
        EXPECT_EQ(pc.At(f.AreaLeft - 1, 0), pc.P.Config.FrameColour);
        EXPECT_EQ(pc.At(g.MaxX(), g.MaxY()), pc.P.Config.FrameColour);
        // The set-up leaves the viewport on the area, with clipping on, and the main colour
        // selected for whatever is drawn next.
        EXPECT_EQ(g.GetView(), (ViewPort{f.AreaLeft, 1, f.AreaRight, f.AreaBottom, true}));
        EXPECT_EQ(g.GetDrawColour(), pc.P.Config.MainColour);
        EXPECT_FALSE(pc.P.OverflowFlag);
        // The 8x8 font on 200 rows, the scaled stroked font on more.
        EXPECT_EQ(TextLineHeight(pc.P) == 8, g.MaxY() <= 200);
    }
}

struct Ticks {
    std::vector<int> XColumns; // columns lit on the row above the x axis
    std::vector<int> YRows;    // rows lit in the column right of the y axis
};

// Looks one pixel off each axis, where ticks are lit but the axis itself is not, and skips the
// pixel belonging to the crossing axis. For a missing axis the caller passes AreaHeight as the row
// or -1 as the column, so the lines scanned are the bottom row and column 0.
Ticks TicksOf(const PlotPc& pc, int axisRow, int axisColumn) {
    Ticks t;
    const PlotFrame& f = pc.P.Frame;
    for (int c = 0; c <= f.LastColumn; ++c) {
        if (c != axisColumn && pc.AreaAt(c, axisRow - 1) != 0) {
            t.XColumns.push_back(c);
        }
    }
    for (int r = 0; r <= f.LastRow; ++r) {
        if (r != axisRow && pc.AreaAt(axisColumn + 1, r) != 0) {
            t.YRows.push_back(r);
        }
    }
    return t;
}

TEST(DrawAxesAndUnits, DefaultWindowHasBothAxesThroughTheMiddleAndTicksFromMinusFourToFive) {
    PlotPc pc;
    SetUpPlotFrame(pc.P);
    const PlotFrame& f = pc.P.Frame;
    // 0 falls on the half pixel 238.5 of both axes: the axes round it up, the tick at 0,
    // counted from the edge, lands a hair below.
    const int axisRow = 238, axisColumn = 239;
    EXPECT_EQ(RowOf(pc.P, 0), axisRow);
    EXPECT_EQ(ColumnOf(pc.P, 0), axisColumn);
    for (int i = 0; i <= f.LastColumn; ++i) {
        EXPECT_EQ(pc.AreaAt(i, axisRow), 15) << i;
        EXPECT_EQ(pc.AreaAt(axisColumn, i), 15) << i;
    }
    const Ticks t = TicksOf(pc, axisRow, axisColumn);
    // At 47.7 pixels per unit, -4 falls at 47.7, column 48, and 5 at column 477. The tick at 0
    // shows up at 238 because it is beside the axis in column 239, not under it.
    EXPECT_EQ(t.XColumns, (std::vector<int>{48, 95, 143, 191, 238, 286, 334, 382, 429, 477}));
    // Rows run downwards, so 5 is at row 0 and -4 at row 429.
    EXPECT_EQ(t.YRows, (std::vector<int>{0, 48, 95, 143, 191, 239, 286, 334, 382, 429}));
    // Two pixels tall above the axis, two wide right of it.
    EXPECT_NE(pc.AreaAt(48, axisRow - 2), 0);
    EXPECT_EQ(pc.AreaAt(48, axisRow - 3), 0);
    EXPECT_NE(pc.AreaAt(axisColumn + 2, 429), 0);
    EXPECT_EQ(pc.AreaAt(axisColumn + 3, 429), 0);
}

// Without an axis the ticks stand on the bottom edge and on the left edge.
TEST(DrawAxesAndUnits, TicksGoToTheEdgesWhenAnAxisIsMissingOrSwitchedOff) {
    // In the first three regions one axis would lie exactly on an edge of the window, and that
    // counts as missing. The last has both inside but switched off.
    const struct {
        PlotRegion Region;
        bool Axes;
        bool XAxis, YAxis;
    } cases[] = {
        {{0, 0, 5, -5, 5, 0, 10}, true, false, true},
        {{0, 0, 5, -5, 5, -10, 0}, true, false, true},
        {{0, 0, 5, 0, 10, -5, 5}, true, true, false},
        {{0, 0, 5, -5, 5, -5, 5}, false, false, false},
    };
    for (const auto& c : cases) {
        PlotPc pc;
        pc.P.Region = c.Region;
        pc.P.Config.DrawCartesianAxes = c.Axes;
        SetUpPlotFrame(pc.P);
        const PlotFrame& f = pc.P.Frame;
        // One past the last row, so that the row above it is the bottom edge. In the same way -1
        // puts column 0 to the right of the missing y axis.
        const int axisRow = c.XAxis ? RowOf(pc.P, 0) : f.AreaHeight;
        const int axisColumn = c.YAxis ? ColumnOf(pc.P, 0) : -1;
        SCOPED_TRACE(testing::Message() << c.Region.XMin << " " << c.Region.YMin << " " << c.Axes);
        int fullRows = 0, fullColumns = 0;
        for (int row = 0; row <= f.LastRow; ++row) {
            int lit = 0;
            for (int column = 0; column <= f.LastColumn; ++column) {
                lit += pc.AreaAt(column, row) != 0;
            }
            // Only an axis lights a row over its whole width; ticks light separate pixels. The
            // columns are judged the same way.
            fullRows += lit == f.AreaWidth;
        }
        for (int column = 0; column <= f.LastColumn; ++column) {
            int lit = 0;
            for (int row = 0; row <= f.LastRow; ++row) {
                lit += pc.AreaAt(column, row) != 0;
            }
            fullColumns += lit == f.AreaHeight;
        }
        EXPECT_EQ(fullRows, c.XAxis ? 1 : 0);
        EXPECT_EQ(fullColumns, c.YAxis ? 1 : 0);
        const Ticks t = TicksOf(pc, axisRow, axisColumn);
        EXPECT_EQ(t.XColumns.size(), 10u);
        EXPECT_EQ(t.YRows.size(), 10u);
        // Ticks on an edge must be two pixels deep as well, just like those on an axis.
        for (int column : t.XColumns) {
            EXPECT_NE(pc.AreaAt(column, axisRow - 2), 0) << column;
        }
        for (int row : t.YRows) {
            EXPECT_NE(pc.AreaAt(axisColumn + 2, row), 0) << row;
        }
    }
}

// The first tick's index is far beyond the 32-bit range; the ticks stay where they belong.
// (The legend's long numbers run into the top of the area, so the y ticks are compared
// below it.)
TEST(DrawAxesAndUnits, AWindowFarFromTheOriginKeepsItsTicks) {
    PlotPc near;
    near.P.Config.DrawCartesianAxes = false;
    // Both windows are ten units wide with whole numbers at their edges, so their ticks must land
    // on the same pixels however far apart they are.
    near.P.Region = {0, 0, 5, 1, 11, 1, 11};
    SetUpPlotFrame(near.P);
    PlotPc far;
    far.P.Config.DrawCartesianAxes = false;
    // Doubles still hold whole numbers of this size exactly, so the bounds lose nothing.
    far.P.Region = {0, 0, 5, 1e12, 1e12 + 10, -1e13 - 9, -1e13 + 1};
    SetUpPlotFrame(far.P);
    const PlotFrame& f = far.P.Frame;
    const Ticks farTicks = TicksOf(far, f.AreaHeight, -1);
    const Ticks nearTicks = TicksOf(near, f.AreaHeight, -1);
    EXPECT_EQ(farTicks.XColumns, nearTicks.XColumns);
    EXPECT_EQ(farTicks.XColumns.size(), 10u);
    // Takes its list by value, so the tick lists themselves stay complete.
    auto below = [](std::vector<int> rows) {
        std::erase_if(rows, [](int row) { return row < 200; });
        return rows;
    };
    EXPECT_EQ(below(farTicks.YRows), below(nearTicks.YRows));
    // Rows 239, 286, 334, 382 and 429 remain. The count keeps two empty lists from passing as
    // equal.
    EXPECT_EQ(below(farTicks.YRows).size(), 5u);
    EXPECT_FALSE(far.P.OverflowFlag);
}

// What matters is the tick unit, not the bounds: a width of 4e10 needs a unit of 5e9, above
// 2147483647, while 2e10 gets by with 2e9. Either axis can raise the flag.
TEST(DrawAxesAndUnits, AUnitAboveTheLargestIntegerOverflows) {
    const struct {
        PlotRegion Region;
        bool Overflow;
    } cases[] = {
        {{0, 0, 5, -2e10, 2e10, -5, 5}, true},
        {{0, 0, 5, -1e10, 1e10, -5, 5}, false},
        {{0, 0, 5, -5, 5, 0, 4e10}, true},
        {{0, 0, 5, -1e300, 1e300, -5, 5}, true},
    };
    for (const auto& c : cases) {
        PlotPc pc;
        pc.P.Region = c.Region;
        SetUpPlotFrame(pc.P);
        const PlotFrame& f = pc.P.Frame;
        EXPECT_EQ(pc.P.OverflowFlag, c.Overflow) << c.Region.XMax;
        // The viewport must end up on the area even when the ticks overflow.
        EXPECT_EQ(pc.Pc.Gfx.GetView(), (ViewPort{f.AreaLeft, 1, f.AreaRight, f.AreaBottom, true}));
    }
}

} // namespace
