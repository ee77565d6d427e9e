#pragma once

#include "conic/ExactConic.h"
#include "conic/LineAndConicTexts.h"
#include "conic/LineArguments.h"

#include <string>
#include <vector>

// The pages asked for, each under its title, after the analysis's text.
std::string LineReportText(const ExactTerms& conic, const LineRequests& requests);

// The pages' lines and points for the figure, in the order of the text.
std::vector<LineFigure> LineFiguresOf(const ExactTerms& conic, const LineRequests& requests);

// The JSON object with the keys "line", "tangents_from" and "tangents_parallel" of the
// pages asked for added before its end.
std::string WithLineKeys(const std::string& json, const ExactTerms& conic,
                         const LineRequests& requests);
