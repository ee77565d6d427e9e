#pragma once

struct Program;

// Shows the six coefficients, reads those the edition lets the user change (the demo: y^2
// and the known term; the full edition: all six) into the matrix, and repeats until the
// user confirms.
void CoefficientEntry(Program& p);

// The same screen, every value only shown; returns after a key press.
void CoefficientReview(Program& p);
