#include "conic/JsonText.h"

#include <cmath>
#include <cstdio>

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value == 0 ? 0.0 : value);
    return buffer;
}

// The texts hold only letters, digits, signs and UTF-8 symbols: no control characters.
std::string JsonString(const std::string& text) {
    if (text.empty()) {
        return "null";
    }
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::string JsonList(const std::vector<std::string>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i ? ", " : "") + values[i];
    }
    return text + "]";
}

std::string WithLastKey(const std::string& object, const std::string& name,
                        const std::string& value) {
    const std::size_t end = object.rfind("\n}");
    return object.substr(0, end) + ",\n  \"" + name + "\": " + value + object.substr(end);
}
