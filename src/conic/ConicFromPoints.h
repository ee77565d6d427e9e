#pragma once

#include "conic/ExactGeometry.h"
#include "conic/FoundConic.h"

#include <array>

// The conics that points on them determine, by the linear system of the coefficients.

// Five points, no four on a line and no two the same.
ConditionOutcome ConicThroughFivePoints(const std::array<ExactPoint, 5>& points);

// Three points not on a line.
ConditionOutcome CircleThroughThreePoints(const std::array<ExactPoint, 3>& points);

// y = a x² + b x + c (vertical axis) or x = a y² + b y + c (horizontal axis).
enum class ParabolaAxis { Vertical, Horizontal };
ConditionOutcome ParabolaThroughThreePoints(const std::array<ExactPoint, 3>& points,
                                            ParabolaAxis axis);
