#include "conic/WorksheetFile.h"

#include <array>

namespace {

constexpr std::string_view TITLE_PREFIX = "titolo:";

// What the worksheet itself decides for every exercise.
constexpr std::array<std::string_view, 8> OUTPUT_OPTIONS = {
    "--figure", "--size",      "--bare",         "--json",
    "--help",   "--worksheet", "--no-solutions", "--solutions-only"};

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

std::variant<std::vector<std::string>, std::string> ShellWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
            continue;
        }
        inWord = true;
        if (c == '\'' || c == '"') {
            std::size_t j = i + 1;
            for (; j < line.size() && line[j] != c; ++j) {
                if (c == '"' && line[j] == '\\' && j + 1 < line.size()) {
                    ++j;
                }
                word += line[j];
            }
            if (j == line.size()) {
                return std::string("the quote ") + c + " is not closed";
            }
            i = j;
        } else if (c == '\\' && i + 1 < line.size()) {
            word += line[++i];
        } else {
            word += c;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

std::variant<WorksheetExercises, WorksheetFileError> ReadWorksheet(std::string_view text) {
    WorksheetExercises sheet;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        ++number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.starts_with(TITLE_PREFIX)) {
            sheet.Title = std::string(Trimmed(line.substr(TITLE_PREFIX.size())));
            continue;
        }
        const auto words = ShellWords(line);
        if (const std::string* error = std::get_if<std::string>(&words)) {
            return WorksheetFileError{number, *error};
        }
        std::vector<std::string> args = std::get<std::vector<std::string>>(words);
        for (const std::string& arg : args) {
            const std::string_view name = std::string_view(arg).substr(0, arg.find('='));
            for (std::string_view option : OUTPUT_OPTIONS) {
                if (name == option) {
                    return WorksheetFileError{number,
                                              std::string(option) + " has no place in an exercise"};
                }
            }
        }
        // The worksheet draws every exercise, so the options of a figure are welcome.
        args.push_back("--figure=exercise.pdf");
        auto parsed = ParseConicToolArguments(args);
        if (std::string* error = std::get_if<std::string>(&parsed)) {
            const std::size_t seeHelp = error->find(" (see --help)");
            return WorksheetFileError{number, error->substr(0, seeHelp)};
        }
        sheet.Exercises.push_back({number, std::move(std::get<ConicToolOptions>(parsed))});
    }
    if (sheet.Exercises.empty()) {
        return WorksheetFileError{number, "no exercise in the file"};
    }
    return sheet;
}
