#pragma once

#include <cstdint>

// Nearest integer, halves away from zero. Values beyond the 32-bit range give its
// nearer end and NaN gives 0, so no conversion is ever out of range.
std::int32_t Round(double value);

struct TickUnit {
    double Unit = 0;
    std::uint16_t Count = 0; // intervals of Unit across the width
};

// A unit of 1, 2 or 5 times a power of ten giving between 2 and 15 ticks across width > 0.
TickUnit ChooseTickUnit(double width);
