#pragma once

#include <string_view>

struct Program;

// The framed opening screen: title, edition, year and the author's address.
void ShowCredits(Program& p, std::string_view title, std::string_view version,
                 std::string_view year);
