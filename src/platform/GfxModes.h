#pragma once

#include "platform/GfxDrivers.h"

#include <optional>
#include <span>
#include <string_view>
#include <utility>

// The adapters' drivers and their modes. Driver numbers are adapter numbers
// (1 CGA ... 10 3270 PC); the CGA driver also serves the MCGA.

// How a driver lays out a saved image.
enum class ImageLayout { Packed, Planar };

struct ModeFacts {
    int Width = 0, Height = 0;
    int Colours = 0;
    std::string_view Name;
    std::span<const Rgb> Palette;
};

// The linked driver that serves an adapter; nullopt for the adapters no linked
// driver serves (IBM 8514, AT&T 400) and for numbers that are no adapter.
std::optional<LinkedDriver> DriverServing(int driver);
ImageLayout ImageLayoutOf(LinkedDriver driver);
// Lowest and highest mode of a driver; (0, 0) for a number that is no adapter.
std::pair<int, int> ModeRangeOf(int driver);
// nullopt when the driver has no linked code or the mode is outside its range.
std::optional<ModeFacts> FindMode(int driver, int mode);
// Pixels shown so that every mode fills a 4:3 monitor: xasp for yasp 10000.
int AspectXOf(int width, int height);
