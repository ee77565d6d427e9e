#pragma once

#include "conic/TickUnits.h"
#include "state/PlotTypes.h"

#include <cstdint>

struct Program;

// Width in pixels of a drawing area areaHeight pixels high on a screen whose last column is
// maxX. An ASPECT that would not fit (not positive, or so small or large that the area, its
// frame and a text column could not share the screen) gives the nearest width that does.
std::int16_t AreaWidthFor(int areaHeight, double aspect, int maxX);

// Pixels from the window's low edge (min) to the first tick, the multiple of unit after the
// one nearest to min. The index of that multiple stays in floating point, so windows far from
// the origin keep their ticks.
double FirstTickOffset(double min, double unit, double unitsPerPixel);

// World to window coordinates of the drawing area.
std::int32_t ColumnOf(const PlotRegion& region, const PlotFrame& frame, double x);
std::int32_t RowOf(const PlotRegion& region, const PlotFrame& frame, double y);
std::int32_t ColumnOf(const Program& p, double x);
std::int32_t RowOf(const Program& p, double y);

// True when x (y) is within half a pixel of the window: exactly the values whose column (row)
// is one of the drawing area's.
bool WithinColumns(const PlotRegion& region, const PlotFrame& frame, double x);
bool WithinRows(const PlotRegion& region, const PlotFrame& frame, double y);

// Enters the graphics mode and draws the legend, the frame, the axes, the ticks and the unit
// labels; fills the plot frame, or sets OverflowFlag when a tick unit is too large. Leaves
// the drawing area as viewport with clipping on, MainColour current and copy mode.
void SetUpPlotFrame(Program& p);
void DrawAxesAndUnits(Program& p);
void SetFrameTextStyle(Program& p);

// Viewport helpers shared by the drawing screen and the overlays.
void SetViewToArea(Program& p);
