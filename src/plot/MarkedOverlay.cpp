#include "plot/MarkedOverlay.h"

#include "plot/OverlayLines.h"
#include "plot/PlotFrame.h"
#include "state/Program.h"

#include <algorithm>

std::vector<Pixel> MarkedPixels(const std::vector<PlanePoint>& points,
                                const std::vector<LineCoeffs>& lines, const PlotRegion& region,
                                const PlotFrame& frame) {
    const PixelRect area{0, 0, frame.LastColumn, frame.LastRow};
    std::vector<Pixel> pixels;
    auto keep = [&](std::int64_t x, std::int64_t y) {
        if (area.Contains(x, y)) {
            pixels.push_back({x, y});
        }
    };
    for (const PlanePoint& point : points) {
        if (!WithinColumns(region, frame, point.X) || !WithinRows(region, frame, point.Y)) {
            continue;
        }
        // Within half a pixel of the window: the edge's pixel, as the lines take it.
        const std::int64_t x =
            std::clamp<std::int32_t>(ColumnOf(region, frame, point.X), 0, frame.LastColumn);
        const std::int64_t y =
            std::clamp<std::int32_t>(RowOf(region, frame, point.Y), 0, frame.LastRow);
        for (int d = -MARK_CROSS_REACH; d <= MARK_CROSS_REACH; ++d) {
            keep(x + d, y);
            if (d != 0) {
                keep(x, y + d);
            }
        }
    }
    for (const LineCoeffs& line : lines) {
        if (const auto s = SegmentInWindow(line, region, frame)) {
            ForEachLinePixel(s->X1, s->Y1, s->X2, s->Y2, area, keep);
        }
    }
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}

void FlipPixels(Program& p, const std::vector<Pixel>& pixels, int colour) {
    Graphics& g = p.Pc.Gfx;
    const PlotFrame& f = p.Frame;
    g.SetDrawColour(colour);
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
