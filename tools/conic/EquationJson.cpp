#include "conic/EquationJson.h"

#include "conic/ConicArguments.h"

#include <cstdio>

namespace {

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

} // namespace

std::string JsonWithEquation(const std::string& conicJson,
                             const std::optional<TypedEquation>& equation) {
    if (!equation) {
        return conicJson;
    }
    std::string exact = "{";
    for (std::size_t i = 0; i < equation->Terms.size(); ++i) {
        exact += std::string(i ? ", " : "") + "\"" + COEFFICIENT_NAMES[i] +
                 "\": " + JsonString(RationalText(equation->Terms[i]));
    }
    const std::string key = "  \"equation\": {\"text\": " + JsonString(equation->Text) +
                            ", \"coefficients_exact\": " + exact + "}},\n";
    // The object opens with "{" and a new line.
    return conicJson.substr(0, 2) + key + conicJson.substr(2);
}
