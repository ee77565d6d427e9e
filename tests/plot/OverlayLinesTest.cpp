#include "plot/OverlayLines.h"

#include "PlotPc.h"
#include "plot/CurveTracing.h"
#include "plot/PlotFrame.h"

#include <gtest/gtest.h>

namespace {

// The default window -5..5 on both axes in a 478 x 478 area: 47.7 pixels per unit.
PlotFrame DefaultFrame() {
    PlotFrame f;
    f.AreaWidth = f.AreaHeight = 478;
    f.LastColumn = f.LastRow = 477;
    f.UnitsPerPixelX = f.UnitsPerPixelY = 10.0 / 477;
    return f;
}

TEST(SegmentInWindow, TakesTheFirstPairOfEdgeCrossingsInsideTheWindow) {
    const double pixel = 10.0 / 477;
    const struct {
        LineCoeffs Line;
        std::optional<WindowSegment> Expected;
    } cases[] = {
        {{1, -1, 0}, WindowSegment{0, 477, 477, 0}},             // y = x, corner to corner
        {{-1, -1, 0}, WindowSegment{0, 0, 477, 477}},            // y = -x
        {{-1, -1, -8}, WindowSegment{0, 382, 95, 477}},          // left edge to bottom edge
        {{1, -1, 8}, WindowSegment{0, 95, 95, 0}},               // left edge to top edge
        {{10, -1, 0}, WindowSegment{215, 477, 262, 0}},          // bottom edge to top edge
        {{1, -1, -8}, WindowSegment{382, 477, 477, 382}},        // bottom edge to right edge
        {{-1, -1, 8}, WindowSegment{382, 0, 477, 95}},           // top edge to right edge
        {{1, -1, 20}, std::nullopt},                             // misses the window
        {{0, -1, 5 + 0.4 * pixel}, WindowSegment{0, 0, 477, 0}}, // within half a pixel above
        {{0, -1, 5 + 1.4 * pixel}, std::nullopt},                // a pixel further out
        {{0, -1, -5 - 0.4 * pixel}, WindowSegment{0, 477, 477, 477}},
        {{0, 1, 5 + 1.4 * pixel}, std::nullopt},
        {{1, 0, -5 - 0.4 * pixel}, WindowSegment{477, 0, 477, 477}}, // vertical at the edge
        {{1, 0, 5 + 1.4 * pixel}, std::nullopt},
        {{1e-11, 1, 0}, WindowSegment{0, 238, 477, 238}}, // a below EPS_ZERO: horizontal
        {{0, 0, 0}, std::nullopt},                        // no line at all
        {{1e-11, -1e-12, 1}, std::nullopt},
    };
    const PlotRegion region;
    for (const auto& c : cases) {
        EXPECT_EQ(SegmentInWindow(c.Line, region, DefaultFrame()), c.Expected)
            << c.Line.a << " " << c.Line.b << " " << c.Line.c;
    }
}

// x - xmin comes out as exactly minus half a pixel, which Round takes to column -1.
TEST(SegmentInWindow, KeepsACrossingOnTheHalfPixelInTheWindow) {
    PlotRegion region;
    region.XMin = 1236.8125;
    region.XMax = 3710.4375;
    PlotFrame frame = DefaultFrame();
    frame.AreaWidth = 2;
    frame.LastColumn = 1;
    frame.UnitsPerPixelX = 2473.625;
    EXPECT_EQ(SegmentInWindow({1, 0, -1e-20}, region, frame), (WindowSegment{0, 0, 0, 477}));
    EXPECT_EQ(SegmentInWindow({2.8517972692685428e+23, -1, -2159.9786069079864}, region, frame),
              (WindowSegment{0, 477, 0, 0}));
}

TEST(DrawWindowLine, LeavesMainColourAndTheTextColumn) {
    PlotPc pc;
    SetUpPlotFrame(pc.P);
    DrawWindowLine(pc.P, {1, -1, 0}, 14);
    const PlotFrame& f = pc.P.Frame;
    EXPECT_EQ(pc.AreaAt(0, f.LastRow), 14);
    EXPECT_EQ(pc.AreaAt(f.LastColumn, 0), 14);
    EXPECT_EQ(pc.Pc.Gfx.GetDrawColour(), 15);
    EXPECT_EQ(pc.Pc.Gfx.GetView(), (ViewPort{0, 0, f.AreaLeft - 2, f.AreaBottom, true}));
}

struct Overlay {
    TestConic Conic;
    std::vector<LineCoeffs> AxisLines, AsymptoteLines; // what keys 4 and 5 show
};

// Each overlay is its own undo: pressing its key twice, in any order with the other, gives
// back the screen pixel for pixel, including the curve pixels it crossed.
TEST(Toggles, DrawTheConicsLinesInXorAndRemoveThemAgain) {
    const Overlay cases[] = {
        {Ellipse(), {{0, 1, 0}, {1, 0, 0}}, {}},
        {Hyperbola(), {{0, 1, 0}, {1, 0, 0}}, {{1, -1, 0}, {-1, -1, 0}}},
        {ShiftedParabola(), {{1, 0, -1}}, {}},
        {Circle(), {}, {}},
        {Point(1, 1), {}, {}},
        {EmptyEllipse(), {}, {}},
        {ParallelLines(), {}, {}},
        {IntersectingLines(), {}, {}},
    };
    for (const auto& c : cases) {
        PlotPc pc;
        pc.Load(c.Conic);
        pc.P.Config.DrawCartesianAxes = false;
        SetUpPlotFrame(pc.P);
        TraceConic(pc.P);
        const PlotFrame& f = pc.P.Frame;
        const PlotRegion& r = pc.P.Region;
        const int width = pc.Pc.Gfx.Width();
        const auto traced = pc.Screen();
        SCOPED_TRACE(testing::Message() << "DetA33 " << c.Conic.Analysis.DetA33 << " det "
                                        << c.Conic.Analysis.MatrixDet);

        ToggleConicAxes(pc.P);
        const auto withAxes = pc.Screen();
        const auto axisPixels = ChangedInArea(f, width, traced, withAxes);
        ExpectLines(axisPixels, c.AxisLines, r, f);
        ToggleAsymptotes(pc.P);
        const auto withBoth = pc.Screen();
        ExpectLines(ChangedInArea(f, width, withAxes, withBoth), c.AsymptoteLines, r, f);
        if (!c.AxisLines.empty()) {
            int curveUnderAxes = 0;
            for (const AreaPixel& px : axisPixels) {
                const auto i = static_cast<std::size_t>(f.AreaTop + px.Row) * width +
                               static_cast<std::size_t>(f.AreaLeft + px.Column);
                curveUnderAxes += traced[i] == 15 && withAxes[i] == (15 ^ 14);
            }
            EXPECT_GT(curveUnderAxes, 0);
        }
        ToggleConicAxes(pc.P);
        ToggleAsymptotes(pc.P);
        EXPECT_EQ(pc.Screen(), traced);
        EXPECT_EQ(pc.Pc.Gfx.GetDrawColour(), 15);
    }
}

} // namespace
