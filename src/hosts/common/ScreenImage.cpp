#include "hosts/common/ScreenImage.h"

#include <algorithm>

RgbImage RenderText(const Console& text, GlyphRows glyphOf, bool cursorLit) {
    const ScreenPicture picture = TextScreenPicture(text, glyphOf, cursorLit);
    return RenderGraphics(picture.Width, picture.Height, picture.Pixels, picture.Palette);
}

RgbImage RenderGraphics(int width, int height, std::span<const std::uint8_t> framebuffer,
                        std::span<const Rgb> palette) {
    RgbImage image{width, height, std::vector<Rgb>(framebuffer.size())};
    std::transform(
        framebuffer.begin(), framebuffer.end(), image.Pixels.begin(),
        [&](std::uint8_t index) { return index < palette.size() ? palette[index] : Rgb{}; });
    return image;
}
