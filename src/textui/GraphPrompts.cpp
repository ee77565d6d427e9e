/*
 * Reads a typed line and clears boxes on the graphics screen. GraphReadLine echoes the keys itself
 * and places each character by the pixel width of the text before it.
 */
#include "textui/GraphPrompts.h"

#include "state/Program.h"

namespace {

constexpr char BACKSPACE = 8;
constexpr char ENTER = 13;
constexpr char ESC = 27;

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string GraphReadLine(Program& p, int x, int y) {
    Graphics& g = p.Pc.Gfx;
    const int fg = g.GetDrawColour();
    const int bg = g.GetBackColour();
    std::string text;
    for (;;) {
        const char c = UpperCase(static_cast<char>(p.Pc.Kbd.ReadChar()));
        if (c == ENTER || c == ESC) {
            return text;
        }
        if (c == BACKSPACE) {
            if (!text.empty()) {
                const std::string removed(1, text.back());
                text.pop_back();
                g.SetDrawColour(bg);
                // The character has already left the text, so the width of the rest is exactly
                // where it was drawn.
                g.DrawText(x + g.TextWidthOf(text), y, removed);
                g.SetDrawColour(fg);
            }
            continue;
        }
        g.DrawText(x + g.TextWidthOf(text), y, std::string(1, c));
        if (text.size() < MAX_TYPED_LINE) {
            text += c;
        }
    }
}

void ClearBox(Program& p, int x1, int y1, int x2, int y2) {
    Graphics& g = p.Pc.Gfx;
    const ViewPort old = g.GetView();
    // ClearView works on the current viewport, so the box becomes the viewport for a moment.
    g.SetView(x1, y1, x2, y2, true);
    g.ClearView();
    g.SetView(old.X1, old.Y1, old.X2, old.Y2, old.Clip);
}
