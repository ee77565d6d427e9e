#pragma once

struct Program;

// The full edition's coefficient screen after "=": "Equazione: " on row 25, the equation typed
// with the line editing; a refused one shows its column and reason on row 24 and stays there to
// be corrected. True once an equation is accepted, its coefficients in p.Matrix and p.Exact
// (below EPS_ZERO in magnitude, 0, as for a typed coefficient); false when Esc leaves the
// empty line. Leaves rows 24 and 25 empty.
bool EquationEntry(Program& p);
