#pragma once

#include <cstdint>

struct Program;

// Real roots of y^2 + 2p y + q = 0, R1 <= R2; a double root is given twice.
struct Roots {
    int Count = 0;
    double R1 = 0, R2 = 0;
};
Roots SolveMonicQuadratic(double p, double q);

// The tracers draw the current conic into the drawing area that SetUpPlotFrame left.
// The column sweeps stop when Esc is waiting between two columns.
void TraceDegenerate(Program& p);
void TraceQuadratic(Program& p);
void TraceLinear(Program& p);
// Sweeps the linear equation over the columns first..last; column first + i is at world
// x0 + i * UnitsPerPixelX. Sets TraceStopped when Esc stops it.
void TraceColumns(Program& p, double x0, int firstColumn, int lastColumn);
// The tracer that suits the conic: degenerate, quadratic in y, or linear in y.
void TraceConic(Program& p);
