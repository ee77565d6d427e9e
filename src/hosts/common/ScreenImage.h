#pragma once

#include "platform/Graphics.h"
#include "platform/Host.h"
#include "platform/TextScreenPicture.h"

#include <cstdint>
#include <span>
#include <vector>

// RGB pixels row by row, as the window and the screenshots show them.
struct RgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<Rgb> Pixels;
    const Rgb& At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};

// The shown screen as colour indices: the graphics page, or the text screen in the PC's font;
// cursorLit is the blink phase in which a visible cursor shows.
ScreenPicture ShownPicture(const Display& display, bool cursorLit);

// The framebuffer of a graphics mode through its palette.
RgbImage RenderGraphics(int width, int height, std::span<const std::uint8_t> framebuffer,
                        std::span<const Rgb> palette);

// A picture of colour indices through its own palette.
RgbImage RenderPicture(const ScreenPicture& picture);
