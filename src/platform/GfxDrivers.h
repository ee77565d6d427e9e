#pragma once

#include <cstdint>

// What the graphics device shares with its drivers' mode tables.
struct Rgb {
    std::uint8_t R = 0, G = 0, B = 0;
    bool operator==(const Rgb&) const = default;
};

// The drivers linked into the program.
enum class LinkedDriver { Cga, Herc, EgaVga, Pc3270 };
