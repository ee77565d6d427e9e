#pragma once

struct Program;

// The full edition's "DETERMINARE LA CONICA": a condition, its data, the page of the conic
// found. True when the user chose to study that conic, which is then in p.Matrix and p.Exact.
bool DetermineConic(Program& p);
