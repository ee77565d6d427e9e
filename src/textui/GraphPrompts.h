#pragma once

#include <cstddef>
#include <string>

struct Program;

// Longest text GraphReadLine keeps.
inline constexpr std::size_t MAX_TYPED_LINE = 80;

// One line typed on the graphics screen at (x, y), letters a-z upper-cased. Backspace
// erases the last character by drawing it again in the background colour; Enter or Esc
// ends the entry and keeps what was typed. Beyond MAX_TYPED_LINE characters, keys are
// drawn but not kept.
std::string GraphReadLine(Program& p, int x, int y);

// Clears a rectangle of the screen; the viewport stays as it was.
void ClearBox(Program& p, int x1, int y1, int x2, int y2);
