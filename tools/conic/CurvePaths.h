#pragma once

#include "conic/ConicAnalysis.h"
#include "conic/ConicArguments.h"

#include <optional>
#include <vector>

using WorldPath = std::vector<PlanePoint>;

// A square around the conic's notable points with a margin: centre +- 2 max(a, b), vertex
// +- 4p, and around a point or the lines through what they pass by.
FigureWindow DefaultWindow(const AnalysisResults& elements);

// The smallest window holding both.
FigureWindow Union(FigureWindow a, FigureWindow b);

// The window widened on one axis so that a unit is as long on both on an area of that size.
FigureWindow WithEqualUnits(FigureWindow window, double areaWidth, double areaHeight);

struct WorldSegment {
    PlanePoint From, To;
};

// The part of the line a x + b y + c = 0 inside the window.
std::optional<WorldSegment> ClipLine(LineCoeffs line, FigureWindow window);

// The curve of an ellipse, circle, hyperbola (both branches) or parabola, traced from its
// parametrisation and cut to the window: consecutive points at most `step` apart inside it.
// Other kinds have no curve.
std::vector<WorldPath> TraceCurve(const AnalysisResults& elements, FigureWindow window,
                                  double step);
