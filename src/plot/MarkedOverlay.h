#pragma once

#include "conic/ConicTypes.h"
#include "platform/GfxRaster.h"
#include "state/PlotTypes.h"

#include <vector>

struct Program;

// Half the length of a stroke of a marked point's cross: 7 pixels through the point's pixel.
inline constexpr int MARK_CROSS_REACH = 3;

// The pixels of an overlay in window coordinates of the drawing area, each once, in order: a
// cross at each point inside the area and the lines across it, so that where they meet a
// pixel is still flipped only once.
std::vector<Pixel> MarkedPixels(const std::vector<PlanePoint>& points,
                                const std::vector<LineCoeffs>& lines, const PlotRegion& region,
                                const PlotFrame& frame);

// The pixels in colour in XOR: a second call restores every one. Leaves MainColour current
// and the text column as viewport, as the other overlays do.
void FlipPixels(Program& p, const std::vector<Pixel>& pixels, int colour);
