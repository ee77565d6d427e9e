#include "conic/TypedEquation.h"

#include "conic/EquationParser.h"

std::variant<TypedEquation, std::string> ReadTypedEquation(std::string_view text) {
    const auto parsed = ParseEquation(text);
    if (const auto* refusal = std::get_if<EquationRefusal>(&parsed)) {
        return EquationRefusalText(*refusal);
    }
    return TypedEquation{std::string(text), std::get<ExactTerms>(parsed)};
}
