#pragma once

#include <array>
#include <string_view>

// The author's address block on the credits screen.
inline constexpr std::array<std::string_view, 3> AUTHOR_ADDRESS{
    "Prof.ssa Marta Quillfen",
    "Dipartimento di Matematica - Liceo Scientifico Statale \"G. Peano\"",
    "Via dei Tigli 14, 10137 Torino",
};
