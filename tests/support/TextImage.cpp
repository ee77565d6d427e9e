#include "support/TextImage.h"

RgbImage TextImage(const Console& text, GlyphRows glyphOf, bool cursorLit) {
    return RenderPicture(TextScreenPicture(text, glyphOf, cursorLit));
}
