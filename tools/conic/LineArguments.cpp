#include "conic/LineArguments.h"

#include "conic/ArgumentWords.h"

#include <vector>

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
