#include "conic/WorksheetText.h"

#include "conic/ConicText.h"
#include "conic/ElementTexts.h"

namespace {

const char* WhatToFind(ConicKind kind) {
    switch (kind) {
    case ConicKind::Circle:
        return "classificala, trova centro e raggio e disegnala.";
    case ConicKind::Ellipse:
        return "classificala, trova centro, vertici, fuochi, eccentricità e disegnala.";
    case ConicKind::Hyperbola:
        return "classificala, trova centro, vertici, fuochi, eccentricità, asintoti e "
               "disegnala.";
    case ConicKind::Parabola:
        return "classificala, trova vertice, fuoco, asse, direttrice e disegnala.";
    default:
        return "classificala e disegnala.";
    }
}

} // namespace

std::string ExerciseText(const ConicToolOptions& exercise, const AnalysisResults& elements) {
    std::string text =
        "Studia la conica " + EquationText(exercise.Terms) + ": " + WhatToFind(elements.Kind);
    for (std::size_t i = 0; i < exercise.Also.size(); ++i) {
        text += i == 0                          ? " Disegna nello stesso piano anche "
                : i + 1 == exercise.Also.size() ? " e "
                                                : ", ";
        text += EquationText(exercise.Also[i]);
    }
    return exercise.Also.empty() ? text : text + ".";
}

std::vector<std::string> SolutionLines(const ConicToolOptions& exercise,
                                       const AnalysisResults& elements) {
    std::vector<std::string> lines{"Equazione: " + EquationText(exercise.Terms),
                                   std::string("Conica: ") + NamesOf(elements.Kind).Description};
    for (const ElementLine& line : ElementLines(elements)) {
        lines.push_back(line.Value.empty() ? line.Label : line.Label + " " + line.Value);
    }
    return lines;
}
