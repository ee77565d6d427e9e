#pragma once

struct Program;

// "Fasci di coniche": the two generating conics typed, the page of their pencil, then the
// members that meet a condition. True when the user chose to study one of those members,
// which is then the program's conic (p.Matrix, and p.Exact where its coefficients are exact).
bool StudyPencil(Program& p);
