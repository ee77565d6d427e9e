#pragma once

#include "conic/ExactNumber.h"

#include <optional>
#include <string_view>
#include <vector>

// The parts of an option's value between the separators, empty ones included.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// The words of a value, between blanks or tabs.
std::vector<std::string_view> WordsOf(std::string_view text);

// Exactly `count` numbers in the program's syntax, separated by blanks, exactly as typed.
std::optional<std::vector<Rational>> NumbersOf(std::string_view text, std::size_t count);
