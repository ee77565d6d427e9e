#pragma once

#include "conic/FoundConic.h"

#include <string_view>

struct Program;

// "LA CONICA CERCATA": the condition, the working, the equation found, its kind and its
// reduced form where it has one. True when the user presses S to study the conic.
bool FoundConicPage(Program& p, std::string_view condition, const FoundConic& found);
