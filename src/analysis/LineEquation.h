#pragma once

#include "conic/ConicTypes.h"

struct Program;

// The line's explicit form at the cursor; nothing positioned, cleared or ended.
void WriteLineEquation(Program& p, LineCoeffs line);

// Two lines, one below the other, from column and firstRow.
void WriteLinePair(Program& p, int column, int firstRow, LineCoeffs first, LineCoeffs second);
