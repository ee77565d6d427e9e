#pragma once

struct Program;

// The report of an equation with no real solution, shared by the elliptic family and the
// degenerate parabolas; it names the imaginary conic the invariants point to.
void ReportEmptySet(Program& p);
