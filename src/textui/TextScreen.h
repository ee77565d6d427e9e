#pragma once

#include <string_view>

struct Program;

// Column at which a text of at most 80 characters starts when centred (1-41).
int CentreColumn(std::string_view text);

// Centred on the row; a new line follows except on row 25, so the screen never scrolls.
void WriteCentred(Program& p, int row, std::string_view text);
// Centred on the row, the cursor left after the text.
void WriteCentredNoNewLine(Program& p, int row, std::string_view text);
void WriteAt(Program& p, int column, int row, std::string_view text);
void SetCursorVisible(Program& p, bool on);
void PrintScreen(Program& p);
// One character read and discarded: of an extended key only its leading 0.
void WaitKey(Program& p);
void PauseMessage(Program& p, int row);
