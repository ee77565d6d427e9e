#pragma once

#include "hosts/common/ScreenImage.h"

class Console;

// The text screen in RGB, as the window and the page show it; cursorLit is the blink phase in
// which a visible cursor shows.
RgbImage TextImage(const Console& text, GlyphRows glyphOf, bool cursorLit);
