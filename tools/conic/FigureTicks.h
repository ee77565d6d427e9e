#pragma once

#include <string>
#include <vector>

// The ticks of one axis of a figure: First..Last times Unit; none when Unit is 0.
struct Ticks {
    double Unit = 0;
    long First = 0, Last = 0;
};

// The ticks of a tick unit between min and max; none when a window that wide would have
// too many to draw.
Ticks TicksOf(double min, double max);

// "2·10⁹", "-1.5·10⁻⁷": the fewest digits of the mantissa before a power of ten written with
// superscript digits; "0" for 0.
std::string PowerOfTenText(double value);

// The labels of the ticks in order: the program's number format, or all in the scientific
// form when any of those would take more than a few characters.
std::vector<std::string> TickLabelTexts(const Ticks& ticks);
