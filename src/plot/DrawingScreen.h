#pragma once

struct Program;

// Traces the conic into the frame SetUpPlotFrame drew, then serves the commands until the
// user leaves; returns in text mode.
void DrawingScreen(Program& p);
// The command list in the text column; sets MenuEntryCount and CommandBandLines and leaves
// the drawing area as viewport.
void DrawCommandBar(Program& p);
// Prints the screen without the command list.
void PrintDrawing(Program& p);
