#pragma once

struct Program;

// "I dati sono esatti? (S/N)" on row 25: true for S or Enter, false for N.
bool ConfirmSN(Program& p);
