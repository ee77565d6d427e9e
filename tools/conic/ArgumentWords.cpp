#include "conic/ArgumentWords.h"

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::vector<std::string_view> WordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = text.find_first_not_of(" \t");
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(" \t", start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(" \t", end);
    }
    return words;
}

std::optional<std::vector<Rational>> NumbersOf(std::string_view text, std::size_t count) {
    const std::vector<std::string_view> words = WordsOf(text);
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
