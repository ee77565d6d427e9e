#include "support/TextImage.h"

RgbImage TextImage(const Console& text, GlyphRows glyphOf, bool cursorLit) {
    const ScreenPicture picture = TextScreenPicture(text, glyphOf, cursorLit);
    return RenderGraphics(picture.Width, picture.Height, picture.Pixels, picture.Palette);
}
