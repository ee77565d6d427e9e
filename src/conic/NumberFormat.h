#pragma once

#include <optional>
#include <string>
#include <string_view>

// Shown in place of a value that is not a finite real (an overflow, a quotient by 0).
inline constexpr std::string_view NOT_A_NUMBER_TEXT = "indefinito";

// x rounded to `decimals` decimals and to at most 11 significant digits; digits past
// the 11th are written as 0. No blanks, "-" for negatives.
std::string FixedText(double x, int decimals);

// The shortest fixed text of at most 13 characters: trailing zeros of the fraction and a
// bare point dropped. A value too large for 13 characters keeps its first 13.
std::string RealToText(double x);

// Sign character (blank or "-"), one digit, ".", ten digits, "E", exponent sign and two
// digits (three where a double needs them): 17 characters.
std::string ScientificText(double x);

// What WriteReal writes: the fixed text for 0 and 1e-10 <= |x| <= 9.9999999999e12 when
// its whole part fits in 13 characters, the scientific form otherwise.
std::string NumberText(double x);

// What may separate the decimals: the full edition also takes the comma Italians write.
enum class DecimalMark { Point, PointOrComma };

// The one number syntax of the program: leading blanks, optional sign, digits with at most
// one decimal mark, an optional exponent from -63 to 63, nothing after. An overflow is
// invalid, an underflow reads as 0.
std::optional<double> ParseReal(std::string_view text, DecimalMark marks = DecimalMark::Point);
