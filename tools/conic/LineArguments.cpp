#include "conic/LineArguments.h"

#include <vector>

namespace {

std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
        const std::size_t end = text.find(' ', at);
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::optional<std::vector<Rational>> NumbersOf(std::string_view text, std::size_t count) {
    const std::vector<std::string_view> words = SplitAtBlanks(text);
    if (words.size() != count) {
        return std::nullopt;
    }
    std::vector<Rational> numbers;
    for (std::string_view word : words) {
        const auto value = ParseRational(word, DecimalMark::PointOrComma);
        if (!value) {
            return std::nullopt;
        }
        numbers.push_back(*value);
    }
    return numbers;
}

} // namespace

bool IsLineOption(std::string_view name) {
    return name == "--line" || name == "--tangents-from" || name == "--tangents-parallel";
}

std::optional<std::string> AddLineOption(std::string_view name, std::string_view value,
                                         LineRequests& requests) {
    const std::string quoted = "\"" + std::string(value) + "\"";
    if (name == "--tangents-from") {
        const auto numbers = NumbersOf(value, 2);
        if (!numbers) {
            return "--tangents-from wants 'X Y', two numbers, not " + quoted;
        }
        requests.TangentsFrom = std::array<Rational, 2>{(*numbers)[0], (*numbers)[1]};
        return std::nullopt;
    }
    const auto numbers = NumbersOf(value, 3);
    if (!numbers || ((*numbers)[0] == 0 && (*numbers)[1] == 0)) {
        return std::string(name) +
               " wants 'A B C', the line A x + B y + C = 0 with A or B not 0, not " + quoted;
    }
    const RationalLine line{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
    (name == "--line" ? requests.Line : requests.TangentsParallel) = line;
    return std::nullopt;
}

std::string LineOptionsUsage() {
    return "  --line='A B C'     also the line A x + B y + C = 0 and the conic: the resolvent, "
           "Delta, the position,\n"
           "                     the common points, the chord, the parabolic segment\n"
           "  --tangents-from='X Y'\n"
           "                     also the tangents from the point (X ; Y), with the pencil's "
           "working\n"
           "  --tangents-parallel='A B C'\n"
           "                     also the tangents parallel to A x + B y + C = 0 (C is not "
           "read)\n";
}
