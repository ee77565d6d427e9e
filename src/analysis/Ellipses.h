#pragma once

struct Program;

// "x = " and "y = " of the centre at column 5 of firstRow and the row below.
void WriteCentreCoordinates(Program& p, int firstRow);

// "Equazioni degli assi:" and the two axes, rows 9 to 11.
void WriteConicAxes(Program& p);

void ReportPoint(Program& p);
void ReportCircle(Program& p);
void ReportEllipse(Program& p);
