/*
 * Takes the height of one capital A as the line height, whatever the text.
 */
#include "textui/TextLineHeight.h"

#include "state/Program.h"

int TextLineHeight(const Program& p) {
    return p.Pc.Gfx.TextHeightOf("A");
}
