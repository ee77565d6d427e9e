#pragma once

#include "hosts/terminal/TerminalPicture.h"
#include "platform/GfxTextRecord.h"

#include <span>
#include <vector>

// One character of a graphics-screen text, at a cell of the picture counted from 0.
struct TextCell {
    int Column = 0;
    int Row = 0;
    char32_t Glyph = U' ';
    int Colour = 0; // the PC's colour index
    bool operator==(const TextCell&) const = default;
};

// The texts of a width x height screen as characters on the columns x rows cells that
// show it: each from the cell nearest to where its first character stands, one character
// a cell, the texts of one line after each other, on the nearest row below (else above)
// where the line covers no other. Blanks draw nothing, as on the PC.
std::vector<TextCell> TextCells(std::span<const DrawnText> texts, int width, int height,
                                int columns, int rows);

// The picture's pixels with the texts' ink taken back to the background, so that the
// characters stand alone.
std::vector<std::uint8_t> WithoutTextInk(const IndexedPicture& picture,
                                         std::span<const DrawnText> texts);
