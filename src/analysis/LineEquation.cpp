#include "analysis/LineEquation.h"

#include "conic/LineText.h"
#include "state/Program.h"

void WriteLineEquation(Program& p, LineCoeffs line) {
    p.Pc.Con.Write(LineEquationText(line));
}

void WriteLinePair(Program& p, int column, int firstRow, LineCoeffs first, LineCoeffs second) {
    p.Pc.Con.MoveCursor(column, firstRow);
    WriteLineEquation(p, first);
    p.Pc.Con.MoveCursor(column, firstRow + 1);
    WriteLineEquation(p, second);
}
