#pragma once

#include <array>

// The character the PC showed for each code: the system's CP437 table, with the glyphs of the
// control codes and the house. Made once at build time, so no start loads a conversion module.
const std::array<char32_t, 256>& Cp437Characters();
