#pragma once

#include "analysis/ConicElements.h"

#include <string>
#include <vector>

struct Program;

// One line of the elements screen, in UTF-8: a label and, from a fixed column, its value.
struct ElementLine {
    std::string Label;
    std::string Value;
    bool operator==(const ElementLine&) const = default;
};

// The kind of conic as its report names it.
std::string KindTitle(ConicKind kind);

// The elements a kind has, in the screen's order; for a kind without foci the one line
// that says so. Numbers in the program's number format, lines as the line-equation writer
// writes them; never more lines than the screen holds between the kind and the pause.
std::vector<ElementLine> ElementLines(const ConicElements& elements);

// "ELEMENTI NOTEVOLI": the kind of the conic in the matrix and its elements, then the pause.
void ShowConicElements(Program& p);
