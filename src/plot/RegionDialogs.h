#pragma once

struct PlotRegion;
struct Program;

// The square window around the region's centre, half a side of Radius.
PlotRegion NeighbourhoodWindow(PlotRegion region);

// Whether the window has a width and a height: xmin < xmax and ymin < ymax.
bool HasArea(const PlotRegion& window);

// Asks for a centre and a radius until confirmed, the radius again until the square
// around the centre has an area; sets that square as the window.
void NeighbourhoodDialog(Program& p);
// Asks for the x range, then the y range, each with its lower end below its upper end,
// until confirmed. Centre and radius are left as they are.
void RectangleDialog(Program& p);
