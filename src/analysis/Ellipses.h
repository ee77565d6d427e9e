#pragma once

#include "analysis/ConicTypes.h"

struct Program;

// The axes through the centre: x = CentreX and y = CentreY when a12 = 0, otherwise the
// eigenvector lines (slope, -1, intercept), First for the smaller eigenvalue.
LinePair ConicAxes(const ConicMatrix& m, double detA33, PlanePoint centre);

// The eigenvalues of the quadratic part, Smaller <= Larger, as ConicAxes takes them.
struct QuadraticEigenvalues {
    double Smaller = 0, Larger = 0;
};
QuadraticEigenvalues EigenvaluesOf(const ConicMatrix& m, double detA33);

double CircleRadiusOf(const ConicMatrix& m, PlanePoint centre);

// "x = " and "y = " of the centre at column 5 of firstRow and the row below.
void WriteCentreCoordinates(Program& p, int firstRow);

// Stores AxisLine1 and AxisLine2 and writes rows 9 to 11.
void WriteConicAxes(Program& p);

void ReportPoint(Program& p);
void ReportCircle(Program& p);
void ReportEllipse(Program& p);
