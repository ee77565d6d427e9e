#include "plot/FociOverlay.h"

#include "plot/MarkedOverlay.h"
#include "state/Program.h"

std::vector<Pixel> FociOverlayPixels(const AnalysisResults& elements, const PlotRegion& region,
                                     const PlotFrame& frame) {
    return MarkedPixels(elements.Foci, elements.Directrices, region, frame);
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
    FlipPixels(p, FociOverlayPixels(p.Analysis, p.Region, p.Frame),
               FociOverlayColour(p.Pc.Gfx.MaxColour()));
}
