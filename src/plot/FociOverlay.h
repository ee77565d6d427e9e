#pragma once

#include "conic/ConicAnalysis.h"
#include "platform/GfxRaster.h"
#include "plot/MarkedOverlay.h"
#include "state/PlotTypes.h"

#include <vector>

struct Program;

// Half the length of a stroke of a focus's cross: 7 pixels through the focus's pixel.
inline constexpr int FOCUS_CROSS_REACH = MARK_CROSS_REACH;

// The pixels of the foci overlay in window coordinates of the drawing area, each once, in
// order: a cross at each focus inside the area and the directrices as window lines, so that
// where they meet a pixel is still flipped only once.
std::vector<Pixel> FociOverlayPixels(const AnalysisResults& elements, const PlotRegion& region,
                                     const PlotFrame& frame);

// 10 on the 16-colour modes, 2 on the four-colour ones, the highest colour elsewhere.
int FociOverlayColour(int maxColour);

// The drawing screen's key 6, in XOR: a second press restores every pixel. Leaves
// MainColour current and the text column as viewport, as the other overlays do.
void ToggleFoci(Program& p);
