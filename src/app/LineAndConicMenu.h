#pragma once

struct Program;

// The full edition's options entry 8: the "RETTA E CONICA" menu and its three pages; after
// a page "D" draws the conic with the page's lines and points. Esc goes back to the
// options menu.
void LineAndConicMenu(Program& p);
