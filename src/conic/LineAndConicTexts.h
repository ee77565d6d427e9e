#pragma once

#include "conic/ConicTangents.h"
#include "conic/ExactConic.h"
#include "conic/LineIntersection.h"

#include <string>
#include <vector>

// The working of the three pages on a line and the conic, one line of text each, in UTF-8,
// as the full edition's pages and the conic tool show them: exact values where they have
// the form p + q√r, each followed by its decimal when it is not an integer.

// What the drawing shows over the conic after a page.
struct LineFigure {
    std::vector<LineCoeffs> Lines;  // the line, or the tangents
    std::vector<PlanePoint> Points; // the common points, or the points of tangency
};

// A page: its text and its figure.
struct LinePage {
    std::vector<std::string> Text;
    LineFigure Figure;
};

// The line, the resolvent, Delta, the position, the common points, the chord and the
// parabolic segment.
LinePage LinePositionPage(const ExactTerms& conic, const RationalLine& line);

// The point, then the one tangent of a point on the conic, or the pencil's working and the
// tangents, or the words that say there are none or that they are not defined.
LinePage TangentsFromPointPage(const ExactTerms& conic, const Rational& x0, const Rational& y0);

// The direction, the pencil of its parallels and its working, and the tangents.
LinePage TangentsParallelPage(const ExactTerms& conic, const RationalLine& direction);

// "SECANTE", "TANGENTE", ...
const char* PositionTitle(LinePosition position);

// "(3 ; 4)", or "(√2 ; 1) ≈ (1.4142135624 ; 1)" when a coordinate is not rational.
std::string PointValueText(const WorkingPoint& point);
