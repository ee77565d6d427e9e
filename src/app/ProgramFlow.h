#pragma once

struct Program;

// Start-up, one conic after another, shut-down; ends through System::Exit.
void RunProgram(Program& p);

void TitleScreen(Program& p);
void ResetDefaults(Program& p);
void ConicCycle(Program& p);
void OptionsMenu(Program& p);
void OverflowNotice(Program& p);
