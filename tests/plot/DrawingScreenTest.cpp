#include "plot/DrawingScreen.h"

#include "PlotPc.h"
#include "plot/PlotFrame.h"
#include "support/Session.h"
#include "textui/TextLineHeight.h"

#include <gtest/gtest.h>

namespace {

// Screens at each key read of a drawing of conic, from the set-up to leaving.
struct Drawing {
    Drawing(const TestConic& conic, std::string_view keys) : pc(keys) {
        pc.Load(conic);
        SetUpPlotFrame(pc.P);
        DrawingScreen(pc.P);
    }
    const std::vector<std::vector<std::uint8_t>>& Screens() const { return pc.Host.Screens; }
    PlotPc pc;
};

// Lit pixels of the text column between two heights.
int LitInTextColumn(const PlotPc& pc, const std::vector<std::uint8_t>& screen, int top,
                    int bottom) {
    int lit = 0;
    const int width = pc.Pc.Gfx.Width();
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x <= pc.P.Frame.AreaLeft - 2; ++x) {
            lit += screen[static_cast<std::size_t>(y) * width + x] != 0;
        }
    }
    return lit;
}

TEST(DrawingScreen, OffersTheOverlaysTheConicHasAndServesTheirKeys) {
    const struct {
        TestConic Conic;
        int Commands;
    } cases[] = {
        {Circle(), 3},          {EmptyEllipse(), 3},      {Point(0, 0), 3},
        {ParallelLines(), 3},   {IntersectingLines(), 3}, {Ellipse(), 4},
        {ShiftedParabola(), 4}, {Hyperbola(), 5},
    };
    for (const auto& c : cases) {
        Drawing d(c.Conic, "4455<Esc>");
        SCOPED_TRACE(testing::Message()
                     << "commands " << c.Commands << " DetA33 " << c.Conic.Analysis.DetA33);
        EXPECT_EQ(d.pc.P.MenuEntryCount, c.Commands);
        const auto& s = d.Screens();
        ASSERT_EQ(s.size(), 5u);
        const int th = TextLineHeight(d.pc.P);
        for (int line = 1; line <= 5; ++line) {
            // The middle of the line: the stroked glyphs reach a pixel beyond TH.
            const int top = 9 * th + 1 + (line - 1) * th;
            EXPECT_EQ(LitInTextColumn(d.pc, s[0], top + 2, top + th - 3) > 0, line <= c.Commands)
                << "line " << line;
        }
        EXPECT_EQ(s[1] != s[0], c.Commands >= 4);
        EXPECT_EQ(s[2], s[0]);
        EXPECT_EQ(s[3] != s[0], c.Commands == 5);
        EXPECT_EQ(s[4], s[0]);
        EXPECT_FALSE(d.pc.Pc.Gfx.GraphicsShown());
        EXPECT_FALSE(d.pc.Pc.Con.CursorVisible());
    }
}

TEST(DrawingScreen, LeavesOnOneOrEscAndIgnoresUnlistedKeys) {
    for (const char* keys : {"1", "<Esc>", "06789ax<Enter><F1>1"}) {
        Drawing d(Hyperbola(), keys);
        for (const auto& screen : d.Screens()) {
            EXPECT_EQ(screen, d.Screens().front()) << keys;
        }
        EXPECT_FALSE(d.pc.Pc.Gfx.GraphicsShown()) << keys;
    }
}

// The printout has the legend, frame and curve but no command list, which comes back after.
TEST(DrawingScreen, PrintsTheDrawingWithoutTheCommandList) {
    Drawing d(Ellipse(), "33<Esc>");
    const auto& s = d.Screens();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1], s[0]);
    EXPECT_EQ(s[2], s[0]);
    for (const char* name : {"STAMPA-001.png", "STAMPA-002.png"}) {
        const IndexedImage printed = ReadIndexedPng(d.pc.Folder / name);
        ASSERT_EQ(printed.Width, 640);
        ASSERT_EQ(printed.Height, 480);
        const int th = TextLineHeight(d.pc.P);
        int differing = 0, inBand = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const bool band = x <= d.pc.P.Frame.AreaLeft - 2 && y >= 9 * th && y <= 15 * th;
                const auto shown = s[0][static_cast<std::size_t>(y) * 640 + x];
                inBand += band && printed.At(x, y) != 0;
                differing += !band && printed.At(x, y) != shown;
            }
        }
        EXPECT_EQ(inBand, 0) << name;
        EXPECT_EQ(differing, 0) << name;
    }
}

// Stopped or not, the text column ends the same: no "<ESC>=STOP", the same command list.
TEST(DrawingScreen, ADrawingStoppedWithEscStillGetsTheCommandList) {
    Drawing full(Ellipse(), "<Esc>");
    Drawing stopped(Ellipse(), "<busy:20><Esc><Esc>");
    // The first Esc is read by the tracer's poll, the second by the command loop.
    ASSERT_EQ(stopped.Screens().size(), 2u);
    const auto& a = full.Screens().back();
    const auto& b = stopped.Screens().back();
    EXPECT_NE(a, b);
    const int bottom = full.pc.P.Frame.AreaBottom + 1;
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= full.pc.P.Frame.AreaLeft - 2; ++x) {
            const auto i = static_cast<std::size_t>(y) * 640 + x;
            ASSERT_EQ(a[i], b[i]) << x << "," << y;
        }
    }
}

} // namespace
