#pragma once

#include "support/ConicCoefficients.h"
#include "support/ScreenLayout.h"

inline constexpr Placed CLOSING_PROMPT{
    9, 25, "Premi \"M\" per vedere la matrice, un altro tasto per continuare"};
