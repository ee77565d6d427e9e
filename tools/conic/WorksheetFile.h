#pragma once

#include "conic/ConicArguments.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One exercise: a line of the file, read as the tool's own arguments.
struct Exercise {
    int Line = 0; // in the file, from 1
    ConicToolOptions Options;
};

struct WorksheetExercises {
    std::string Title;
    std::vector<Exercise> Exercises;
};

struct WorksheetFileError {
    int Line = 0;
    std::string Message;
};

// The words of a line as a shell splits them: blanks separate, single and double quotes
// group (a backslash keeps the next character inside double quotes and outside quotes).
// The message when a quote is left open.
std::variant<std::vector<std::string>, std::string> ShellWords(std::string_view line);

// One exercise a line, blank lines and "#" comments skipped; "titolo: ..." names the sheet.
// An exercise is six coefficients with what the tool takes beside them for a conic; what
// only shapes the tool's output (--figure, --json, ...) has no place in it. The first
// line that is wrong, with what is wrong with it.
std::variant<WorksheetExercises, WorksheetFileError> ReadWorksheet(std::string_view text);
