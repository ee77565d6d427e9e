#pragma once

#include "analysis/ConicTypes.h"

#include <string>
#include <string_view>
#include <vector>

// The conic a x^2 + b xy + c y^2 + d x + e y + f = 0.
inline ConicMatrix Conic(double a, double b, double c, double d, double e, double f) {
    return {a, b / 2, d / 2, b / 2, c, e / 2, d / 2, e / 2, f};
}

// A text written from a column of a row of the 80x25 screen.
struct Placed {
    int Column;
    int Row;
    std::string_view Text; // UTF-8
};

// The screen holding only the given texts, as 25 rows of UTF-8 without trailing blanks.
std::vector<std::string> ScreenOf(std::initializer_list<Placed> texts);

inline constexpr Placed CLOSING_PROMPT{
    9, 25, "Premi \"M\" per vedere la matrice, un altro tasto per continuare"};
