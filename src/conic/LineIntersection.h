#pragma once

#include "conic/ExactConic.h"
#include "conic/Polynomial.h"
#include "conic/WorkingLine.h"

#include <optional>
#include <vector>

// Where a line stands to a conic, from the degree and the discriminant of the resolvent:
// SecantOnePoint for a first-degree one with a solution (a line parallel to a parabola's
// axis or to an asymptote), Contained for one that holds for every point, None for one
// with no solution.
enum class LinePosition { Secant, Tangent, External, SecantOnePoint, Contained, None };

struct LineIntersection {
    bool InY = false; // the line is vertical: the resolvent is in y
    // Integer coefficients without a common factor, the first positive.
    Polynomial Resolvent;
    // Delta of a second-degree resolvent.
    std::optional<Rational> Discriminant;
    LinePosition Position = LinePosition::None;
    // For two, the one from +√Delta first.
    std::vector<WorkingPoint> Points;
    std::optional<ExactReal> Chord;
    // Of a secant of a parabola: 4/3 of the triangle inscribed in the segment.
    std::optional<ExactReal> SegmentArea;
};

// a and b of the line not both 0.
LineIntersection IntersectLine(const ExactTerms& conic, const RationalLine& line);

// "secant", "tangent", ...: the conic tool's JSON names.
const char* PositionKey(LinePosition position);
