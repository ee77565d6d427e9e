#include "conic/JsonText.h"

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
