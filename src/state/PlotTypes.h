#pragma once

#include <cstdint>

// The part of the plane to draw. Start: centre (0, 0), radius 5, window -5..5 x -5..5.
struct PlotRegion {
    double CentreX = 0, CentreY = 0, Radius = 5;
    double XMin = -5, XMax = 5, YMin = -5, YMax = 5;
};

// The drawing area on the screen and its world-to-pixel scales.
struct PlotFrame {
    std::int32_t AreaLeft = 0, AreaTop = 0, AreaRight = 0, AreaBottom = 0;
    std::int16_t AreaWidth = 0, AreaHeight = 0;
    std::int16_t LastColumn = 0, LastRow = 0;
    double UnitsPerPixelX = 0, UnitsPerPixelY = 0;
    std::uint8_t AxesToggleColour = 0, AsymptotesToggleColour = 0;
};
