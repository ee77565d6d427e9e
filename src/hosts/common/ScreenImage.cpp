#include "hosts/common/ScreenImage.h"

#include "platform/TextFont.h"

#include <algorithm>

ScreenPicture ShownPicture(const Display& display, bool cursorLit) {
    const Graphics& gfx = display.Gfx;
    if (!gfx.GraphicsShown()) {
        return TextScreenPicture(display.Text, TextGlyph, cursorLit);
    }
    const auto pixels = gfx.Framebuffer();
    const auto palette = gfx.Palette();
    return {gfx.Width(),
            gfx.Height(),
            {pixels.begin(), pixels.end()},
            {palette.begin(), palette.end()}};
}

RgbImage RenderGraphics(int width, int height, std::span<const std::uint8_t> framebuffer,
                        std::span<const Rgb> palette) {
    RgbImage image{width, height, std::vector<Rgb>(framebuffer.size())};
    std::transform(
        framebuffer.begin(), framebuffer.end(), image.Pixels.begin(),
        [&](std::uint8_t index) { return index < palette.size() ? palette[index] : Rgb{}; });
    return image;
}

RgbImage RenderPicture(const ScreenPicture& picture) {
    return RenderGraphics(picture.Width, picture.Height, picture.Pixels, picture.Palette);
}
