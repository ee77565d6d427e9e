#pragma once

struct Program;

// The reports of the parabolic family, each writing what the stored analysis says.
void ReportParabola(Program& p);
void ReportDegenerateParabola(Program& p);
void ReportFirstDegree(Program& p);
