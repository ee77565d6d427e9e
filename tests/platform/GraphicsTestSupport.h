#pragma once

#include "platform/Graphics.h"

#include <cstdint>
#include <vector>

// A device with every driver and the font installed, started on driver in mode.
inline Graphics StartedDevice(int driver, int mode, int adapter = VGA) {
    Graphics g(adapter);
    g.InstallDriver(LinkedDriver::Cga);
    g.InstallDriver(LinkedDriver::Herc);
    g.InstallDriver(LinkedDriver::EgaVga);
    g.InstallDriver(LinkedDriver::Pc3270);
    g.InstallFont(LinkedFont::Trip);
    g.InitGraph(driver, mode);
    return g;
}

inline int PixelAt(const Graphics& g, int x, int y) {
    return g.Framebuffer()[static_cast<std::size_t>(y) * g.Width() + x];
}

inline std::vector<std::uint8_t> ScreenPixels(const Graphics& g) {
    return {g.Framebuffer().begin(), g.Framebuffer().end()};
}

inline int LitPixels(const Graphics& g) {
    int lit = 0;
    for (const std::uint8_t p : g.Framebuffer()) {
        lit += p != 0;
    }
    return lit;
}

struct DriverMode {
    int Driver, Mode;
};

// Every mode of every adapter that a linked driver serves.
inline const std::vector<DriverMode> ALL_MODES{
    {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5},
    {3, 0}, {3, 1}, {4, 0}, {4, 1}, {5, 3}, {7, 0}, {9, 0}, {9, 1}, {9, 2}, {10, 0}};
