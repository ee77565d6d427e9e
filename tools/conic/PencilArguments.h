#pragma once

#include "conic/Pencil.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What --pencil and --intersect ask: the pencil of two conics with, at most, one condition on
// its members; the common points of the analysed conic and a second one.
struct PencilRequest {
    std::optional<Pencil> Of;
    std::optional<PencilCondition> Condition;
    std::optional<ExactTerms> Intersect;
};

// --pencil, --through, --tangent-to, --centre-on and --intersect.
bool IsPencilOption(std::string_view name);

// The request of those options (name with its dashes, value), or the one line that says what
// is wrong with them.
std::variant<PencilRequest, std::string>
PencilRequestOf(const std::map<std::string, std::string, std::less<>>& options);

// The help text's lines on these options.
std::string PencilUsage();
