#include "plot/PlotFrame.h"

#include "conic/NumberFormat.h"
#include "state/Program.h"
#include "textui/TextLineHeight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// The largest 32-bit signed integer. UnitText passes units above 1 through Round, which would cap
// a larger one and label the ticks wrongly.
constexpr double LARGEST_UNIT = 2147483647.0;

// Units above 1 are whole numbers; shown without decimals.
std::string UnitText(double unit) {
    return RealToText(unit > 1 ? static_cast<double>(Round(unit)) : unit);
}

void DrawLegend(Program& p, int th) {
    const PlotRegion& r = p.Region;
    Graphics& g = p.Pc.Gfx;
    g.DrawText(0, 0, "ascisse");
    g.DrawText(0, th, "da " + RealToText(r.XMin));
    g.DrawText(0, 2 * th, "a " + RealToText(r.XMax));
    g.DrawText(0, 4 * th, "ordinate");
    g.DrawText(0, 5 * th, "da " + RealToText(r.YMin));
    g.DrawText(0, 6 * th, "a " + RealToText(r.YMax));
    g.DrawText(0, 9 * th, "<ESC>=STOP");
}

enum class Axis { X, Y };

// The Cartesian axis along `axis` where the window holds the other coordinate's 0 (and the
// axes are drawn), its ticks on that line (at the window's edge without it), and the unit's
// label in the text column; false where the unit is too large to tick.
bool DrawAxisAndTicks(Program& p, Axis axis, int th) {
    Graphics& g = p.Pc.Gfx;
    const PlotFrame& f = p.Frame;
    const PlotRegion& r = p.Region;
    const bool alongX = axis == Axis::X;
    const double acrossMin = alongX ? r.YMin : r.XMin;
    const double acrossMax = alongX ? r.YMax : r.XMax;
    int line = alongX ? f.AreaHeight : -1;
    if (acrossMin < 0 && acrossMax > 0 && p.Config.DrawCartesianAxes) {
        if (alongX) {
            line = RowOf(p, 0);
            g.DrawLine(0, line, f.LastColumn, line);
        } else {
            line = ColumnOf(p, 0);
            g.DrawLine(line, 0, line, f.LastRow);
        }
    }
    const double min = alongX ? r.XMin : r.YMin;
    const TickUnit unit = ChooseTickUnit((alongX ? r.XMax : r.YMax) - min);
    if (!(unit.Unit <= LARGEST_UNIT)) {
        return false;
    }
    const double unitsPerPixel = alongX ? f.UnitsPerPixelX : f.UnitsPerPixelY;
    const double spacing = unit.Unit / unitsPerPixel;
    const double offset = FirstTickOffset(min, unit.Unit, unitsPerPixel);
    for (int i = 0; i <= unit.Count; ++i) {
        const int tick = Round(offset + i * spacing);
        if (alongX) {
            g.DrawLine(tick, line - 1, tick, line - 2);
        } else {
            g.DrawLine(line + 1, f.LastRow - tick, line + 2, f.LastRow - tick);
        }
    }
    if (alongX) {
        g.SetView(0, 0, f.AreaLeft - 2, f.AreaBottom + 1, true);
        g.DrawText(0, g.MaxY() - 3 * th, "ux =" + UnitText(unit.Unit));
    } else {
        g.SetView(0, 0, f.AreaLeft - 1, f.AreaBottom, true);
        g.DrawText(0, f.AreaBottom - 2 * th, "uy =" + UnitText(unit.Unit));
    }
    SetViewToArea(p);
    return true;
}

} // namespace

std::int16_t AreaWidthFor(int areaHeight, double aspect, int maxX) {
    // The frame takes one column left of the area and the text column at least one more.
    const int widest = maxX - 2;
    // Two columns make LastColumn at least 1, so that UnitsPerPixelX is not divided by zero.
    const int narrowest = 2;
    if (!(aspect > 0)) {
        return static_cast<std::int16_t>(widest);
    }
    // A height of 478 with aspect 1 and maxX 639 gives 478 columns, well below the widest, 637.
    return static_cast<std::int16_t>(std::clamp(Round(areaHeight / aspect), narrowest, widest));
}

// For min -5, unit 1 and 0.1 units per pixel, the first tick is at -4, which is 10 pixels in.
double FirstTickOffset(double min, double unit, double unitsPerPixel) {
    return ((std::round(min / unit) + 1) * unit - min) / unitsPerPixel;
}

std::int32_t ColumnOf(const PlotRegion& region, const PlotFrame& frame, double x) {
    return Round((x - region.XMin) / frame.UnitsPerPixelX);
}

// Rows count downwards, so YMin falls on LastRow and YMax on row 0. With LastRow 400, YMin -5 and
// 0.025 units per pixel, y = 0 lies 200 rows up, on row 200.
std::int32_t RowOf(const PlotRegion& region, const PlotFrame& frame, double y) {
    // Subtracted in floating point: a far value must not overflow the subtraction.
    return Round(frame.LastRow - std::round((y - region.YMin) / frame.UnitsPerPixelY));
}

std::int32_t ColumnOf(const Program& p, double x) {
    return ColumnOf(p.Region, p.Frame, x);
}

std::int32_t RowOf(const Program& p, double y) {
    return RowOf(p.Region, p.Frame, y);
}

bool WithinColumns(const PlotRegion& region, const PlotFrame& frame, double x) {
    const double half = frame.UnitsPerPixelX / 2;
    // The bounds are strict because Round takes halves away from zero: exactly half a pixel
    // outside would give column -1 or LastColumn + 1.
    return region.XMin - half < x && x < region.XMax + half;
}

bool WithinRows(const PlotRegion& region, const PlotFrame& frame, double y) {
    const double half = frame.UnitsPerPixelY / 2;
    return region.YMin - half < y && y < region.YMax + half;
}

void SetViewToArea(Program& p) {
    const PlotFrame& f = p.Frame;
    p.Pc.Gfx.SetView(f.AreaLeft, f.AreaTop, f.AreaRight, f.AreaBottom, true);
}

void SetFrameTextStyle(Program& p) {
    Graphics& g = p.Pc.Gfx;
    if (g.MaxY() <= 200) {
        g.SelectFont(0, 0, 1);
    } else {
        g.SelectFont(1, 0, 1);
        g.ScaleFont(p.Config.TextScaleX, 96, p.Config.TextScaleY, 60);
    }
}

void SetUpPlotFrame(Program& p) {
    Graphics& g = p.Pc.Gfx;
    PlotFrame& f = p.Frame;
    const PlotRegion& r = p.Region;

    g.EnterGraphMode(g.CurrentGraphMode());
    SetFrameTextStyle(p);
    f.AxesToggleColour = static_cast<std::uint8_t>(p.Config.AxesOverlayColour);
    f.AsymptotesToggleColour = static_cast<std::uint8_t>(p.Config.AsymptoteColour);
    DrawLegend(p, TextLineHeight(p));

    // One pixel is kept free on each side for the frame. On a 640x480 screen with aspect 1 the
    // area is 478 pixels square, from column 161 to 638.
    f.AreaRight = g.MaxX() - 1;
    f.AreaTop = 1;
    f.AreaBottom = g.MaxY() - 1;
    f.AreaHeight = static_cast<std::int16_t>(g.MaxY() - 1);
    f.AreaWidth = AreaWidthFor(f.AreaHeight, p.Config.ASPECT, g.MaxX());
    f.AreaLeft = f.AreaRight + 1 - f.AreaWidth;

    g.SetDrawColour(p.Config.FrameColour);
    g.DrawRect(f.AreaLeft - 1, f.AreaTop - 1, f.AreaRight + 1, f.AreaBottom + 1);
    g.SetDrawColour(p.Config.MainColour);

    f.LastColumn = static_cast<std::int16_t>(f.AreaWidth - 1);
    f.LastRow = static_cast<std::int16_t>(f.AreaHeight - 1);
    // Divided by the last index, not by the width, so that XMin and XMax fall on the first and
    // last columns.
    f.UnitsPerPixelX = (r.XMax - r.XMin) / f.LastColumn;
    f.UnitsPerPixelY = (r.YMax - r.YMin) / f.LastRow;
    DrawAxesAndUnits(p);
}

void DrawAxesAndUnits(Program& p) {
    const int th = TextLineHeight(p);
    SetViewToArea(p);
    if (!DrawAxisAndTicks(p, Axis::X, th) || !DrawAxisAndTicks(p, Axis::Y, th)) {
        p.OverflowFlag = true;
    }
}
