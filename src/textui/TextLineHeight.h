#pragma once

struct Program;

// Height of a text line on the graphics screen in the current style.
int TextLineHeight(const Program& p);
