#pragma once

#include "conic/LineAndConicTexts.h"

struct Program;

// The three pages of "RETTA E CONICA": the numbers are read on the page, then its working
// is shown with the prompt for the next key. Each gives the figure for the drawing.
LineFigure LinePositionScreen(Program& p);
LineFigure TangentsFromPointScreen(Program& p);
LineFigure TangentsParallelScreen(Program& p);
