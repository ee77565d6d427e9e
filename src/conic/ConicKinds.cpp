#include "conic/ConicKinds.h"

#include <array>

namespace {

// In the order of ConicKind.
constexpr std::array<KindNames, 13> KIND_NAMES{{
    {"empty-set", "INSIEME VUOTO", "INSIEME VUOTO"},
    {"point", "ELLISSE DEGENERE", "ELLISSE DEGENERE (un solo punto)"},
    {"circle", "CIRCONFERENZA", "CIRCONFERENZA"},
    {"ellipse", "ELLISSE", "ELLISSE"},
    {"parabola", "PARABOLA", "PARABOLA"},
    {"double-line", "PARABOLA DEGENERE", "PARABOLA DEGENERE (una retta contata due volte)"},
    {"parallel-lines", "PARABOLA DEGENERE", "PARABOLA DEGENERE (due rette parallele)"},
    {"intersecting-lines", "IPERBOLE DEGENERE", "IPERBOLE DEGENERE (due rette incidenti)"},
    {"hyperbola", "IPERBOLE", "IPERBOLE"},
    {"line", "RETTA", "EQUAZIONE DI PRIMO GRADO (una retta)"},
    {"no-solutions", "INSIEME VUOTO", "INSIEME VUOTO (nessuna soluzione)"},
    {"whole-plane", "TUTTO IL PIANO", "TUTTO IL PIANO"},
    {"overflow", "OVERFLOW !", "OVERFLOW !"},
}};

static_assert(KIND_NAMES.size() == static_cast<std::size_t>(ConicKind::Unclassifiable) + 1);

} // namespace

const KindNames& NamesOf(ConicKind kind) {
    return KIND_NAMES[static_cast<std::size_t>(kind)];
}
