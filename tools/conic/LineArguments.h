#pragma once

#include "conic/WorkingLine.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What --line, --tangents-from and --tangents-parallel ask for, exactly as typed.
struct LineRequests {
    std::optional<RationalLine> Line;
    std::optional<std::array<Rational, 2>> TangentsFrom; // x, y
    std::optional<RationalLine> TangentsParallel;
};

bool IsLineOption(std::string_view name);

// Reads the option's blank-separated numbers into the requests; the line that says what is
// wrong with them otherwise.
std::optional<std::string> AddLineOption(std::string_view name, std::string_view value,
                                         LineRequests& requests);

// The options' lines of --help.
std::string LineOptionsUsage();
