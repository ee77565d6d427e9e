#pragma once

struct Program;

void ReportDegenerateHyperbola(Program& p);
void ReportHyperbola(Program& p);
