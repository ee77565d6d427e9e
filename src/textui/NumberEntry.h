#pragma once

#include "conic/ExactNumber.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Program;

// Row 25 while a number is read: the value that an empty entry keeps.
std::string LastValidLine(double last);

// A typed number in the edition's syntax: the full edition also takes a decimal comma.
std::optional<double> ParseTypedReal(const Program& p, std::string_view text);

// At the cursor, in the program's number format.
void WriteReal(Program& p, double x);

// Reads a number in place at the cursor until the text is valid or empty; invalid text is
// erased without a word. An empty entry stores `last` and shows it; a value below
// EPS_ZERO in magnitude is stored as 0. Leaves row 25 empty with the cursor at its start.
// `leaveKey` typed into the empty field ends the reading at once: the field stays empty, `out`
// as it is, and the result is false.
bool ReadReal(Program& p, double& out, double last, std::uint8_t leaveKey = 0);

// The same field for an exact value: no rounding to 0 below EPS_ZERO.
void ReadRational(Program& p, Rational& out, const Rational& last);

// ReadReal(x, x): an empty entry keeps the variable's own value.
void EditReal(Program& p, double& x);

// The same for the full edition's coefficients: the exact value of the typed text (a value
// below EPS_ZERO in magnitude is 0); an empty entry keeps x; false for `leaveKey`, as ReadReal.
bool EditExact(Program& p, Rational& x, std::uint8_t leaveKey = 0);
