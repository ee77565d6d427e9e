#include "plot/LineOverlay.h"

#include "plot/MarkedOverlay.h"
#include "state/Program.h"

int LineOverlayColour(int maxColour) {
    switch (maxColour) {
    case 15:
        return 14;
    case 3:
        return 1;
    default:
        return maxColour;
    }
}

void ToggleLineFigure(Program& p, const LineFigure& figure) {
    FlipPixels(p, MarkedPixels(figure.Points, figure.Lines, p.Region, p.Frame),
               LineOverlayColour(p.Pc.Gfx.MaxColour()));
}
