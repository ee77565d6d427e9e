#pragma once

#include <ostream>
#include <string>
#include <variant>
#include <vector>

struct WorksheetOptions {
    std::string PdfPath;
    std::string ExercisesPath;
    bool Exercises = true; // the pages a student gets
    bool Solutions = true; // from a page of their own
};

// Whether the arguments ask for a worksheet rather than the analysis of one conic.
bool AsksForWorksheet(const std::vector<std::string>& args);

// --worksheet=FILE.pdf EXERCISES, with --no-solutions or --solutions-only; the one line
// that says what is wrong otherwise.
std::variant<WorksheetOptions, std::string>
ParseWorksheetArguments(const std::vector<std::string>& args);

// Reads the exercises and writes the A4 PDF, whole or not at all; the tool's exit code,
// with one line on `errors` when it is not 0.
int RunWorksheet(const WorksheetOptions& options, std::ostream& errors);
