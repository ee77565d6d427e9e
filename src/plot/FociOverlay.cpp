#include "plot/FociOverlay.h"

#include "plot/OverlayLines.h"
#include "plot/PlotFrame.h"
#include "state/Program.h"

#include <algorithm>

std::vector<Pixel> FociOverlayPixels(const AnalysisResults& elements, const PlotRegion& region,
                                     const PlotFrame& frame) {
    const PixelRect area{0, 0, frame.LastColumn, frame.LastRow};
    std::vector<Pixel> pixels;
    auto keep = [&](std::int64_t x, std::int64_t y) {
        if (area.Contains(x, y)) {
            pixels.push_back({x, y});
        }
    };
    for (const PlanePoint& focus : elements.Foci) {
        if (!WithinColumns(region, frame, focus.X) || !WithinRows(region, frame, focus.Y)) {
            continue;
        }
        // Within half a pixel of the window: the edge's pixel, as the lines take it.
        const std::int64_t x =
            std::clamp<std::int32_t>(ColumnOf(region, frame, focus.X), 0, frame.LastColumn);
        const std::int64_t y =
            std::clamp<std::int32_t>(RowOf(region, frame, focus.Y), 0, frame.LastRow);
        for (int d = -FOCUS_CROSS_REACH; d <= FOCUS_CROSS_REACH; ++d) {
            keep(x + d, y);
            if (d != 0) {
                keep(x, y + d);
            }
        }
    }
    for (const LineCoeffs& directrix : elements.Directrices) {
        if (const auto s = SegmentInWindow(directrix, region, frame)) {
            ForEachLinePixel(s->X1, s->Y1, s->X2, s->Y2, area, keep);
        }
    }
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}

int FociOverlayColour(int maxColour) {
    switch (maxColour) {
    case 15:
        return 10;
    case 3:
        return 2;
    default:
        return maxColour;
    }
}

void ToggleFoci(Program& p) {
    Graphics& g = p.Pc.Gfx;
    const PlotFrame& f = p.Frame;
    const std::vector<Pixel> pixels = FociOverlayPixels(p.Analysis, p.Region, f);
    g.SetDrawColour(FociOverlayColour(g.MaxColour()));
    SetViewToArea(p);
    g.SetXorMode(true);
    for (const Pixel& pixel : pixels) {
        const int x = static_cast<int>(pixel.X), y = static_cast<int>(pixel.Y);
        g.DrawLine(x, y, x, y);
    }
    g.SetXorMode(false);
    g.SetDrawColour(p.Config.MainColour);
    g.SetView(0, 0, f.AreaLeft - 2, f.AreaBottom, true);
}
