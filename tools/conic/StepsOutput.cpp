#include "conic/StepsOutput.h"

#include "conic/JsonText.h"

namespace {

// An empty line stays an empty string, not null.
std::string LineString(const std::string& line) {
    return line.empty() ? "\"\"" : JsonString(line);
}

} // namespace

std::string StepsText(const std::vector<StepSection>& steps) {
    std::string text = "SVOLGIMENTO\n\n";
    for (const StepSection& section : steps) {
        text += section.Title + "\n";
        for (const std::string& line : section.Lines) {
            text += line + "\n";
        }
        text += "\n";
    }
    return text;
}

std::string StepsJson(const std::vector<StepSection>& steps) {
    std::vector<std::string> sections;
    for (const StepSection& section : steps) {
        std::vector<std::string> lines;
        for (const std::string& line : section.Lines) {
            lines.push_back(LineString(line));
        }
        sections.push_back("{\"title\": " + JsonString(section.Title) +
                           ", \"lines\": " + JsonList(lines) + "}");
    }
    return JsonList(sections);
}
