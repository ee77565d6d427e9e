#pragma once

struct PlotRegion;
struct Program;

// The square window around the region's centre, half a side of Radius.
PlotRegion NeighbourhoodWindow(PlotRegion region);

// Asks for a centre and a radius > 0 until confirmed; sets the square window around it.
void NeighbourhoodDialog(Program& p);
// Asks for the x range, then the y range, each with its lower end below its upper end,
// until confirmed. Centre and radius are left as they are.
void RectangleDialog(Program& p);
