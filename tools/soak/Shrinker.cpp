#include "soak/Shrinker.h"

#include <algorithm>

namespace {

// The shortest prefix that fails, by bisection; a fault that needs a later key keeps a
// longer prefix, never a passing one.
ScriptTokens ShortestFailingPrefix(const ScriptTokens& tokens, const StillFails& stillFails) {
    std::size_t passing = 0; // the empty prefix is taken to pass
    std::size_t failing = tokens.size();
    while (failing - passing > 1) {
        const std::size_t middle = passing + (failing - passing) / 2;
        if (stillFails(ScriptTokens(tokens.begin(), tokens.begin() + middle))) {
            failing = middle;
        } else {
            passing = middle;
        }
    }
    return ScriptTokens(tokens.begin(), tokens.begin() + failing);
}

ScriptTokens Without(const ScriptTokens& tokens, std::size_t begin, std::size_t end) {
    ScriptTokens rest(tokens.begin(), tokens.begin() + begin);
    rest.insert(rest.end(), tokens.begin() + end, tokens.end());
    return rest;
}

} // namespace

ScriptTokens ShrinkScript(ScriptTokens failing, const StillFails& stillFails) {
    failing = ShortestFailingPrefix(failing, stillFails);
    // A script is a walk through the screens from the start, so a part of it alone seldom
    // fails; only complements are tried.
    std::size_t parts = 2;
    while (failing.size() >= 2) {
        parts = std::min(parts, failing.size());
        const std::size_t size = failing.size();
        bool reduced = false;
        for (std::size_t part = 0; part < parts; ++part) {
            const std::size_t begin = size * part / parts;
            const std::size_t end = size * (part + 1) / parts;
            ScriptTokens rest = Without(failing, begin, end);
            if (stillFails(rest)) {
                failing = std::move(rest);
                parts = std::max<std::size_t>(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (reduced) {
            continue;
        }
        if (parts == size) {
            break;
        }
        parts = std::min(parts * 2, size);
    }
    if (failing.size() == 1 && stillFails({})) {
        failing.clear();
    }
    return failing;
}
