#include "conic/ConditionOutput.h"

#include "conic/ConicArguments.h"

namespace {

// The texts hold letters, digits, signs, brackets, apostrophes and UTF-8 symbols.
std::string JsonText(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    }
    return quoted + "\"";
}

} // namespace

std::string ConditionText(const FoundCondition& found) {
    std::string text = "Conica cercata: " + ExactEquationText(found.Conic.Terms) + "\n";
    for (const std::string& line : found.Conic.Working) {
        text += line + "\n";
    }
    return text + "\n";
}

std::string ConditionJson(const FoundCondition& found) {
    const ExactTerms& t = found.Conic.Terms;
    std::string exact;
    for (std::size_t i = 0; i < t.size(); ++i) {
        exact += std::string(i ? ", " : "") + "\"" + COEFFICIENT_NAMES[i] +
                 "\": " + JsonText(RationalText(t[i]));
    }
    std::string working;
    for (const std::string& line : found.Conic.Working) {
        working += (working.empty() ? "" : ", ") + JsonText(line);
    }
    return "{\"condition\": " + JsonText(found.Kind) +
           ", \"equation\": " + JsonText(ExactEquationText(t)) + ", \"coefficients_exact\": {" +
           exact + "}, \"working\": [" + working + "]}";
}
