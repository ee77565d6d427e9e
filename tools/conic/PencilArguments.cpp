#include "conic/PencilArguments.h"

#include "conic/ArgumentWords.h"
#include "conic/ConicTypes.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<std::string_view, 5> PENCIL_OPTIONS = {"--pencil", "--through", "--tangent-to",
                                                            "--centre-on", "--intersect"};

// Six coefficients; below the tolerance 0, as the program takes a typed coefficient.
std::optional<ExactTerms> TermsOf(std::string_view text) {
    const auto numbers = NumbersOf(text, 6);
    if (!numbers) {
        return std::nullopt;
    }
    ExactTerms terms;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        terms[i] = std::fabs(ToDouble((*numbers)[i])) < EPS_ZERO ? Rational(0) : (*numbers)[i];
    }
    return terms;
}

struct ConditionOption {
    std::string_view Name;
    PencilCondition::Kind Of;
    std::size_t Count;
    const char* Shape;
};

constexpr std::array<ConditionOption, 3> CONDITIONS{{
    {"--through", PencilCondition::Kind::Through, 2, "'X Y'"},
    {"--tangent-to", PencilCondition::Kind::TangentTo, 3, "'A B C'"},
    {"--centre-on", PencilCondition::Kind::CentreOn, 3, "'A B C'"},
}};

} // namespace

bool IsPencilOption(std::string_view name) {
    return std::find(PENCIL_OPTIONS.begin(), PENCIL_OPTIONS.end(), name) != PENCIL_OPTIONS.end();
}

std::variant<PencilRequest, std::string>
PencilRequestOf(const std::map<std::string, std::string, std::less<>>& options) {
    PencilRequest request;
    if (const auto pencil = options.find("--pencil"); pencil != options.end()) {
        const std::vector<std::string_view> conics = SplitAt(pencil->second, ';');
        const auto first = conics.size() == 2 ? TermsOf(conics[0]) : std::nullopt;
        const auto second = conics.size() == 2 ? TermsOf(conics[1]) : std::nullopt;
        if (!first || !second) {
            return "--pencil wants 'A B C D E F; A B C D E F', not \"" + pencil->second + "\"";
        }
        if (*first == ExactTerms{} || *second == ExactTerms{}) {
            return "--pencil: a generator of the pencil has every coefficient 0";
        }
        request.Of = Pencil{*first, *second};
    }
    for (const ConditionOption& condition : CONDITIONS) {
        const auto given = options.find(condition.Name);
        if (given == options.end()) {
            continue;
        }
        if (!request.Of) {
            return std::string(condition.Name) + " is a condition on a pencil: --pencil is missing";
        }
        if (request.Condition) {
            return "one condition on the pencil at a time: --through, --tangent-to or --centre-on";
        }
        const auto numbers = NumbersOf(given->second, condition.Count);
        if (!numbers) {
            return std::string(condition.Name) + " wants " + condition.Shape + ", not \"" +
                   given->second + "\"";
        }
        PencilCondition wanted{condition.Of, {}};
        std::copy(numbers->begin(), numbers->end(), wanted.Data.begin());
        if (condition.Count == 3 && wanted.Data[0] == 0 && wanted.Data[1] == 0) {
            return std::string(condition.Name) + ": a and b are both 0, which is no line";
        }
        request.Condition = wanted;
    }
    if (const auto intersect = options.find("--intersect"); intersect != options.end()) {
        request.Intersect = TermsOf(intersect->second);
        if (!request.Intersect) {
            return "--intersect wants 'A B C D E F', not \"" + intersect->second + "\"";
        }
    }
    return request;
}

std::string PencilUsage() {
    return "  --pencil='A B C D E F; A B C D E F'\n"
           "                     the pencil C1 + k·C2 = 0 of the two conics: its base points, its\n"
           "                     degenerate members, its parabolas, circles and equilateral\n"
           "                     hyperbolas (the analysis that follows is that of C1)\n"
           "  --through='X Y', --tangent-to='A B C', --centre-on='A B C'\n"
           "                     with --pencil: the members through the point, tangent to the "
           "line\n"
           "                     A x + B y + C = 0, or with their centre (a parabola: its vertex)\n"
           "                     on it\n"
           "  --intersect='A B C D E F'\n"
           "                     the common points of the conic and this second one\n";
}
