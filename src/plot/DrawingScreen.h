#pragma once

#include "conic/LineAndConicTexts.h"

struct Program;

// Traces the conic into the frame SetUpPlotFrame drew, then serves the commands until the
// user leaves; returns in text mode. A figure with lines is drawn over the conic in XOR,
// and key 7 hides and shows it again.
void DrawingScreen(Program& p, const LineFigure& figure = {});
// The command list in the text column; sets MenuEntryCount and CommandBandLines and leaves
// the drawing area as viewport.
void DrawCommandBar(Program& p, const LineFigure& figure = {});
// Prints the screen without the command list.
void PrintDrawing(Program& p, const LineFigure& figure = {});
