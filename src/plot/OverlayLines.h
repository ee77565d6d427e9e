#pragma once

#include "conic/ConicTypes.h"
#include "state/PlotTypes.h"

#include <optional>

struct Program;

struct WindowSegment {
    int X1, Y1, X2, Y2; // window coordinates of the drawing area
    bool operator==(const WindowSegment&) const = default;
};

// The visible part of the line a x + b y + c = 0, from its crossings with the window's edges
// (each within half a pixel of the window); nothing when it misses the window or when a and
// b are both below EPS_ZERO, which is no line at all.
std::optional<WindowSegment> SegmentInWindow(const LineCoeffs& line, const PlotRegion& region,
                                             const PlotFrame& frame);

// Draws the line across the drawing area in colour, in the caller's write mode; leaves
// MainColour current and the text column as viewport.
void DrawWindowLine(Program& p, const LineCoeffs& line, int colour);

// The drawing screen's keys 4 and 5: the overlays in XOR, so a second press removes them.
void ToggleConicAxes(Program& p);
void ToggleAsymptotes(Program& p);
