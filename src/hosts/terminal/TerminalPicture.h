#pragma once

#include "platform/Graphics.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A framebuffer of colour indices with its palette.
struct IndexedPicture {
    int Width = 0;
    int Height = 0;
    std::span<const std::uint8_t> Pixels; // row by row
    std::span<const Rgb> Palette;
};

// A block of terminal cells, counted from 0.
struct CellArea {
    int Column = 0;
    int Row = 0;
    int Columns = 0;
    int Rows = 0;
    bool operator==(const CellArea&) const = default;
};

// The largest block of whole cells, centred in columns x rows, that shows a 4:3
// picture on cells of cellWidth x cellHeight pixels.
CellArea FitPicture(int columns, int rows, int cellWidth, int cellHeight);

// How many colours the symbols may use, from the terminal's colour count.
enum class SymbolColours { Monochrome, Eight, Sixteen, Indexed240 };
SymbolColours SymbolColoursFor(int terminalColours);

// The terminal colour that shows each colour of the palette: index 0, the screen's
// background, is the terminal's background (0); every other colour is one the terminal
// shows on it, as near to the PC's as the terminal has.
std::vector<int> TerminalColours(std::span<const Rgb> palette, SymbolColours colours);

// One cell of a symbol picture; colours are indices of the terminal's palette, or
// -1 for the terminal's own foreground and background (monochrome).
struct SymbolCell {
    char32_t Glyph = U' ';
    int Foreground = -1;
    int Background = -1;
    bool operator==(const SymbolCell&) const = default;
};

// The picture over columns x rows cells of braille dots (a full cell is a block), row by
// row, on the terminal's background. A dot shows the colour that most of its pixels
// have other than the background, so a line one pixel thin stays whole.
std::vector<SymbolCell> SymbolPicture(const IndexedPicture& picture, int columns, int rows,
                                      SymbolColours colours);

// The picture stretched over columns x rows cells as one sixel image, ready to be
// written at the cursor.
std::string SixelPicture(const IndexedPicture& picture, int columns, int rows, int cellWidth,
                         int cellHeight);
