#pragma once

struct Program;

// Options menu choice 4: resolution, Cartesian axes or ASPECT, one of them per visit.
void GraphicsOptionsMenu(Program& p);
// Shows ASPECT and reads a new value below it; an empty line keeps it.
void EditAspect(Program& p);
