#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// The number a default name takes: counter, unless a picture of a number as high or higher
// is among the names of the folder (prefix, digits, suffix, in any case of a-z); then the
// number after the highest. A number whose name is taken is passed over.
std::int32_t NextFreeNumber(std::int32_t counter, const std::vector<std::string>& names,
                            std::string_view prefix, std::string_view suffix);

// Advances Default.NM and gives the next default picture name for a picture of that tag
// in directory: the counter's next number, or the number after the highest of the pictures
// that are there, and the counter keeps the number given, so a default name never replaces
// a picture, whatever the counter held; programs sharing the drive never get the same
// number where the counter can be locked. A folder that cannot be listed, or a counter that
// cannot be read or written back, gives nullopt.
std::optional<std::string> NextDefaultName(Program& p, std::string_view directory,
                                           std::string_view tag);
