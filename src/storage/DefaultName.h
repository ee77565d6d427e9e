#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Program;

// The counter of default picture names, in the current directory.
inline constexpr char COUNTER_FILE[] = "Default.NM";

// The number after the one the counter file holds (4 bytes, signed, little-endian); a file
// that is missing, unreadable or shorter than 4 bytes counts as absent and gives 0.
std::int32_t CounterAfter(const std::optional<std::vector<std::uint8_t>>& contents);
std::array<std::uint8_t, 4> CounterBytes(std::int32_t counter);
// The decimal text of the counter, cut to 8 characters.
std::string DefaultNameOf(std::int32_t counter);

// Advances Default.NM and gives the next default picture name. Only a counter that is not
// there starts again at 0: one that cannot be read or written back gives nullopt, as
// names already handed out would then come again and replace their pictures.
std::optional<std::string> NextDefaultName(Program& p);
