#pragma once

#include <array>
#include <cstdint>
#include <string>

// The graphics set-up: adapter, driver and mode in use, the resolution chooser's
// entries, the drawing colours, the text scales and ASPECT.
struct GraphConfig {
    std::int16_t DetectedAdapter = 0;
    std::int16_t Driver = 0;
    std::int16_t Mode = 0;
    std::int16_t LoMode = 0, HiMode = 0;
    std::array<std::string, 9> ModeNames{};
    std::int16_t LastChoice = 0;
    std::int16_t TextScaleX = 0, TextScaleY = 0;
    double ASPECT = 1;
    std::int16_t AsymptoteColour = 0;
    std::int16_t FrameColour = 0;
    std::int16_t AxesOverlayColour = 0;
    std::int16_t MainColour = 0;
    bool DrawCartesianAxes = true;
};
