#pragma once

struct Program;

// "SVOLGIMENTO": the working of the analysed conic in exact numbers, a page a part (a part too
// long for one page goes on after a key); Esc goes back at any page. The full edition only.
void ShowConicSteps(Program& p);
