#pragma once

#include "conic/ConicTypes.h"

// The axes through the centre: x = CentreX and y = CentreY when a12 = 0, otherwise the
// eigenvector lines (slope, -1, intercept), First for the smaller eigenvalue.
LinePair ConicAxes(const ConicMatrix& m, double detA33, PlanePoint centre);

// The eigenvalues of the quadratic part, Smaller <= Larger, as ConicAxes takes them.
struct QuadraticEigenvalues {
    double Smaller = 0, Larger = 0;
};
QuadraticEigenvalues EigenvaluesOf(const ConicMatrix& m, double detA33);

double CircleRadiusOf(const ConicMatrix& m, PlanePoint centre);

// The lines through the centre in the two asymptotic directions: the asymptotes of a
// hyperbola, or the two lines of a degenerate one. detA33 must be negative.
LinePair AsymptoteLines(const ConicMatrix& m, double detA33, PlanePoint centre);
