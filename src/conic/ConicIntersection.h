#pragma once

#include "conic/ExactConic.h"
#include "conic/ExactGeometry.h"
#include "conic/Polynomial.h"
#include "conic/WorkingLine.h"

#include <optional>
#include <vector>

// What two curves share: some points, or a whole line or curve.
struct Intersection {
    enum class Extent { Points, Line, Curve };
    Extent Shared = Extent::Points;
    std::vector<WorkingPoint> Points;
};

// The lines a degenerate conic splits into, where they have rational coefficients: two for
// intersecting or parallel lines, one for a double line or the first-degree part of an
// equation without second-degree terms. None where the conic is not degenerate, is a single
// point or has no real point, or where its lines are irrational.
std::optional<std::vector<ExactLine>> RationalLinesOf(const ExactTerms& conic);

// The line put into the conic.
Intersection CutByLine(const ExactTerms& conic, const ExactLine& line);

// The common points of two conics, through a degenerate member of their pencil: exact where
// a member splits into rational lines, doubles otherwise.
Intersection CommonPoints(const ExactTerms& first, const ExactTerms& second);
