#pragma once

#include "conic/LineAndConicTexts.h"

struct Program;

// 14 on the 16-colour modes, 1 on the four-colour ones, the highest colour elsewhere.
int LineOverlayColour(int maxColour);

// The drawing screen's key 7: the lines of a page on a line and the conic, and a cross at
// each of its points, in XOR, so that a second press restores every pixel.
void ToggleLineFigure(Program& p, const LineFigure& figure);
