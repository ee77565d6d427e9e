#include "conic/WorksheetText.h"

#include "conic/ConditionArguments.h"
#include "conic/ConditionOutput.h"
#include "conic/ConicSteps.h"
#include "conic/ConicText.h"
#include "conic/ElementTexts.h"
#include "conic/ExactGeometry.h"
#include "conic/LineOutput.h"
#include "conic/PencilArguments.h"
#include "conic/PencilOutput.h"
#include "conic/PencilTexts.h"

#include <sstream>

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

// The conic as the exercise names it: as typed where it was given as an equation.
std::string ConicNamed(const ConicToolOptions& exercise) {
    return exercise.Equation ? exercise.Equation->Text : EquationText(exercise.Terms);
}

std::string PencilTask(const PencilRequest& request) {
    std::string text = "Studia il fascio di coniche " + PencilEquationText(*request.Of) +
                       ": trova i punti base, le coniche degeneri, le parabole, le "
                       "circonferenze e le iperboli equilatere del fascio.";
    if (!request.Condition) {
        return text;
    }
    const PencilCondition& c = *request.Condition;
    const std::string line = ExactLineText(ExactLine{c.Data[0], c.Data[1], c.Data[2]});
    switch (c.Of) {
    case PencilCondition::Kind::Through:
        return text + " Trova le coniche del fascio passanti per P" +
               ExactPointText(ExactPoint{c.Data[0], c.Data[1]}) + ".";
    case PencilCondition::Kind::TangentTo:
        return text + " Trova le coniche del fascio tangenti alla retta " + line + ".";
    case PencilCondition::Kind::CentreOn:
        break;
    }
    return text + " Trova le coniche del fascio con il centro (o il vertice) sulla retta " + line +
           ".";
}

// The tasks on a line and the conic, one sentence each.
std::string LineTasks(const ConicToolOptions& exercise) {
    const LineRequests& lines = exercise.Lines;
    const std::string conic = ConicNamed(exercise);
    std::string text;
    if (lines.Line) {
        text += "Determina la posizione della retta " + ExactLineText(*lines.Line) +
                " rispetto alla conica " + conic + " e trova i loro punti in comune.";
    }
    if (lines.TangentsFrom) {
        text += std::string(text.empty() ? "" : " ") + "Trova le tangenti alla conica " + conic +
                " condotte dal punto P" +
                ExactPointText(ExactPoint{(*lines.TangentsFrom)[0], (*lines.TangentsFrom)[1]}) +
                ".";
    }
    if (lines.TangentsParallel) {
        text += std::string(text.empty() ? "" : " ") + "Trova le tangenti alla conica " + conic +
                " parallele alla retta " +
                ExactLineText(ExactLine{lines.TangentsParallel->A, lines.TangentsParallel->B, 0}) +
                ".";
    }
    return text;
}

void AddTextLines(std::vector<std::string>& lines, const std::string& text) {
    std::istringstream rows(text);
    for (std::string row; std::getline(rows, row);) {
        if (!row.empty()) {
            lines.push_back(row);
        }
    }
}

} // namespace

std::string ExerciseText(const ConicToolOptions& exercise, const AnalysisResults& elements) {
    std::string text;
    if (exercise.From) {
        text = "Determina l'equazione " + exercise.From->Statement + ".";
    } else if (exercise.Pencil && exercise.Pencil->Of) {
        text = PencilTask(*exercise.Pencil);
    } else if (const std::string lineTasks = LineTasks(exercise); !lineTasks.empty()) {
        text = lineTasks;
    } else {
        text = "Studia la conica " + ConicNamed(exercise) + ": " + WhatToFind(elements.Kind);
    }
    if (exercise.Pencil && exercise.Pencil->Intersect) {
        text += " Trova i punti in comune tra la conica " + ConicNamed(exercise) + " e la conica " +
                ExactEquationText(*exercise.Pencil->Intersect) + ".";
    }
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
    std::vector<std::string> lines;
    if (exercise.From) {
        AddTextLines(lines, ConditionText(*exercise.From));
    }
    if (exercise.Pencil && exercise.Pencil->Of) {
        AddTextLines(lines, PencilText(*exercise.Pencil->Of, exercise.Pencil->Condition));
    }
    lines.push_back("Equazione: " + EquationText(exercise.Terms));
    lines.push_back(std::string("Conica: ") + NamesOf(elements.Kind).Description);
    for (const ElementLine& line : ElementLines(elements)) {
        lines.push_back(line.Value.empty() ? line.Label : line.Label + " " + line.Value);
    }
    AddTextLines(lines, LineReportText(exercise.Exact, exercise.Lines));
    if (exercise.Pencil && exercise.Pencil->Intersect) {
        AddTextLines(lines, IntersectionsText(exercise.Exact, *exercise.Pencil->Intersect));
    }
    if (exercise.Steps) {
        for (const StepSection& section : ConicSteps(exercise.Exact, elements)) {
            lines.push_back(section.Title);
            lines.insert(lines.end(), section.Lines.begin(), section.Lines.end());
        }
    }
    return lines;
}
