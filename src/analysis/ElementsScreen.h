#pragma once

struct Program;

// "ELEMENTI NOTEVOLI": the kind of the analysed conic and its elements, then the pause.
void ShowConicElements(Program& p);
