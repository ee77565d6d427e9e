#pragma once

#include "conic/FoundConic.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

// The conic of --from=KIND and its data options.
struct FoundCondition {
    std::string Kind; // as --from names it
    FoundConic Conic;
    // What is sought, as an exercise states it: "della parabola con asse verticale passante
    // per (0 ; 5), (1 ; 4), (2 ; 5)".
    std::string Statement;
};

// --from and the options that carry its data.
bool IsConditionOption(std::string_view name);

// The conic that the options (name with its dashes, value) determine, or the one line that
// says what is wrong with them: a kind or an option it does not take, a number that is not
// one, data that determine no conic.
std::variant<FoundCondition, std::string>
ConicFromConditionOptions(const std::map<std::string, std::string, std::less<>>& options);

// The help text's lines on --from.
std::string ConditionUsage();
