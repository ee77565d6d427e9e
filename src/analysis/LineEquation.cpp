#include "analysis/LineEquation.h"

#include "conic/LineText.h"
#include "state/Program.h"

void WriteLineEquation(Program& p, LineCoeffs line) {
    p.Pc.Con.Write(LineEquationText(line));
}
