#pragma once

#include <string>
#include <vector>

// A number with 17 significant digits, -0 as 0; null where it is not finite.
std::string JsonNumber(double value);

// A JSON string, quotes and backslashes escaped; null for an empty text.
std::string JsonString(const std::string& text);

// A JSON list of already written values.
std::string JsonList(const std::vector<std::string>& values);

// A JSON list of the items, each as `write` gives it.
template <typename T, typename Writer>
std::string JsonListOf(const std::vector<T>& items, Writer write) {
    std::vector<std::string> values;
    for (const T& item : items) {
        values.push_back(write(item));
    }
    return JsonList(values);
}

// An object as ConicJson writes it, one key a line, with one more key at its end.
std::string WithLastKey(const std::string& object, const std::string& name,
                        const std::string& value);
