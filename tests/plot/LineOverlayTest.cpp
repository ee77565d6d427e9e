#include "plot/LineOverlay.h"

#include "PlotPc.h"
#include "plot/DrawingScreen.h"
#include "plot/MarkedOverlay.h"
#include "plot/PlotFrame.h"
#include "textui/TextLineHeight.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// x^2 - y^2 = 1 and its tangent x = 1 at the vertex (1 ; 0).
const LineFigure TANGENT_AT_VERTEX{{{1, 0, -1}}, {{1, 0}}};

TEST(LineOverlay, TheDrawingShowsTheFigureAndKeySevenFlipsItAwayAndBack) {
    PlotPc pc("77<Esc>");
    pc.P.FullEdition = true;
    pc.Load(Hyperbola());
    SetUpPlotFrame(pc.P);
    DrawingScreen(pc.P, TANGENT_AT_VERTEX);
    const auto& s = pc.Host.Screens;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[2], s[0]);
    // Off, the area differs from the shown figure in exactly its pixels, by its colour.
    const std::vector<Pixel> figure =
        MarkedPixels(TANGENT_AT_VERTEX.Points, TANGENT_AT_VERTEX.Lines, pc.P.Region, pc.P.Frame);
    std::set<Pixel> changed;
    for (const AreaPixel& pixel : ChangedInArea(pc.P.Frame, 640, s[0], s[1])) {
        changed.insert({pixel.Column, pixel.Row});
    }
    EXPECT_EQ(changed, std::set<Pixel>(figure.begin(), figure.end()));
    const PlotFrame& f = pc.P.Frame;
    const auto at = [&](const std::vector<std::uint8_t>& screen, const Pixel& pixel) {
        return screen[static_cast<std::size_t>(f.AreaTop + pixel.Y) * 640 +
                      static_cast<std::size_t>(f.AreaLeft + pixel.X)];
    };
    for (const Pixel& pixel : figure) {
        ASSERT_EQ(at(s[0], pixel) ^ at(s[1], pixel), LineOverlayColour(15));
    }
}

// Six commands of a hyperbola with its foci in the full edition, then 7: a band of eight
// lines.
TEST(LineOverlay, TheSeventhCommandIsListedBelowTheOthers) {
    TestConic withFoci = Hyperbola();
    withFoci.Analysis = AnalyseMatrix(withFoci.Matrix);
    PlotPc pc("<Esc>");
    pc.P.FullEdition = true;
    pc.Load(withFoci);
    SetUpPlotFrame(pc.P);
    DrawingScreen(pc.P, TANGENT_AT_VERTEX);
    EXPECT_EQ(pc.P.MenuEntryCount, 5);
    EXPECT_EQ(pc.P.CommandBandLines, 8);
    PlotPc plain("<Esc>");
    plain.P.FullEdition = true;
    plain.Load(withFoci);
    SetUpPlotFrame(plain.P);
    DrawingScreen(plain.P);
    EXPECT_EQ(plain.P.CommandBandLines, 7);
    // The seventh line of the list is lit only with the figure.
    const int th = TextLineHeight(pc.P);
    const int top = 9 * th + 1 + 6 * th;
    int lit = 0, plainLit = 0;
    for (int y = top + 2; y <= top + th - 3; ++y) {
        for (int x = 0; x <= pc.P.Frame.AreaLeft - 2; ++x) {
            lit += pc.At(x, y) != 0;
            plainLit += plain.At(x, y) != 0;
        }
    }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(plainLit, 0);
}

TEST(LineOverlayColour, StandsApartFromTheFociOnEveryPalette) {
    EXPECT_EQ(LineOverlayColour(15), 14);
    EXPECT_EQ(LineOverlayColour(3), 1);
    EXPECT_EQ(LineOverlayColour(1), 1);
}

} // namespace
