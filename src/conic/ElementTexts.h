#pragma once

#include "conic/ConicAnalysis.h"

#include <string>
#include <vector>

// One line of the elements, in UTF-8: a label and, from a fixed column, its value.
struct ElementLine {
    std::string Label;
    std::string Value;
    bool operator==(const ElementLine&) const = default;
};

// "(x ; y)" in the program's number format.
std::string PointText(PlanePoint point);

// The elements a kind has, in the elements screen's order; for a kind without foci the one
// line that says so. Numbers in the program's number format, lines as the line-equation
// writer writes them, each after its exact value where the analysis has one.
std::vector<ElementLine> ElementLines(const AnalysisResults& elements);

// The reduced equation as the elements show it: with exact numbers where the analysis has
// them, else with the decimals; empty for a kind without one.
std::string ReducedEquationLine(const AnalysisResults& elements);

// The lines with a value wider than `columns` split before its " ≈ ": the decimal goes on a
// line of its own, without a label.
std::vector<ElementLine> FittedToColumns(const std::vector<ElementLine>& lines,
                                         std::size_t columns);

// The characters of a UTF-8 text.
std::size_t CharacterCount(const std::string& text);
