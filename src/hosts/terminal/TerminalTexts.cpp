/*
 * Moves text drawn in graphics mode out of the picture and into terminal cells. TextCells sorts
 * the drawn texts into lines, gives their characters columns from left to right, then finds each
 * line a row where its cells are free. WithoutTextInk clears the same texts from a copy of the
 * picture, so that they do not show twice.
 */
#include "hosts/terminal/TerminalTexts.h"

#include "platform/Cp437.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// A space moves the text on by a column but gives no cell, so the picture shows through it.
constexpr char BLANK = ' ';

// Scales a pixel position to a cell: pixel 160 of 320 over 67 cells gives 33. Positions outside
// the picture go to the nearest edge cell. There must be at least one cell, or the bounds of the
// clamp would be out of order.
int CellOf(std::int64_t pixel, int pixels, int cells) {
    const std::int64_t cell = pixel * cells / std::max(pixels, 1);
    return static_cast<int>(std::clamp<std::int64_t>(cell, 0, cells - 1));
}

// Remembers which cells earlier lines have taken, row by row in one vector. Positions are not
// checked, so callers pass rows and columns inside the area. An empty list of columns is free on
// any row.
class Occupied {
public:
    Occupied(int columns, int rows)
        : columns_(columns), rows_(rows),
          taken_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}
    bool Free(int row, const std::vector<int>& columns) const {
        return std::ranges::none_of(columns, [&](int column) { return At(column, row); });
    }
    void Take(int row, const std::vector<int>& columns) {
        for (int column : columns) {
            At(column, row) = true;
        }
    }
    int Rows() const { return rows_; }

private:
    std::vector<bool>::reference At(int column, int row) {
        return taken_[static_cast<std::size_t>(row) * columns_ + column];
    }
    bool At(int column, int row) const {
        return taken_[static_cast<std::size_t>(row) * columns_ + column];
    }
    int columns_, rows_;
    std::vector<bool> taken_;
};

// The nearest row to wanted where the cells are free: below first, then above.
int RowFor(const Occupied& occupied, int wanted, const std::vector<int>& columns) {
    for (int row = wanted; row < occupied.Rows(); ++row) {
        if (occupied.Free(row, columns)) {
            return row;
        }
    }
    for (int row = wanted - 1; row >= 0; --row) {
        if (occupied.Free(row, columns)) {
            return row;
        }
    }
    // With no free row the line goes where it was wanted, over the earlier one; DrawSymbols writes
    // the cells in order, so the later text shows.
    return wanted;
}

} // namespace

std::vector<TextCell> TextCells(std::span<const DrawnText> texts, int width, int height,
                                int columns, int rows) {
    std::vector<const DrawnText*> ordered;
    for (const DrawnText& text : texts) {
        ordered.push_back(&text);
    }
    // Sorting pointers leaves the caller's texts in place. Texts at the same position keep the
    // order they came in.
    std::ranges::stable_sort(ordered, [](const DrawnText* a, const DrawnText* b) {
        return std::pair(a->Y, a->X) < std::pair(b->Y, b->X);
    });
    Occupied occupied(columns, rows);
    std::vector<TextCell> cells;
    // A line is the texts that share a top: a prompt and the characters typed after it.
    for (auto line = ordered.begin(); line != ordered.end();) {
        const auto end = std::find_if(line, ordered.end(),
                                      [&](const DrawnText* text) { return text->Y != (*line)->Y; });
        std::vector<TextCell> lineCells;
        std::vector<int> lineColumns;
        // One before the first column, so that previous + 1 is 0 and the first text is bound by
        // its own position alone.
        int previous = -1;
        std::optional<std::int64_t> previousEnd;
        for (auto text = line; text != end; ++text) {
            const std::vector<std::int64_t> edges = CharacterEdges((*text)->Style, (*text)->Text);
            // Places the text by the middle of its first character; edges[1] needs a text of at
            // least one character.
            const std::int64_t firstCentre = (*text)->X + edges[1] / 2;
            // A text that goes on where the last one ended (a typed character after its
            // prompt) goes on in the next cell; widths are rounded, so a pixel either way.
            const bool goesOn = previousEnd && std::abs((*text)->X - *previousEnd) <= 1;
            int column =
                goesOn ? previous + 1 : std::max(CellOf(firstCentre, width, columns), previous + 1);
            previousEnd = (*text)->X + edges.back();
            for (const char c : (*text)->Text) {
                if (column >= columns) {
                    break;
                }
                if (c != BLANK) {
                    lineColumns.push_back(column);
                    lineCells.push_back(
                        {column, 0, Cp437ToUnicode(static_cast<std::uint8_t>(c)), (*text)->Colour});
                }
                previous = column++;
            }
        }
        // The row is found after the whole line is laid out, because its texts must move together.
        // Until then the cells hold row 0.
        const std::int64_t middle = (*line)->Y + TextHeightIn((*line)->Style) / 2;
        const int row = RowFor(occupied, CellOf(middle, height, rows), lineColumns);
        occupied.Take(row, lineColumns);
        for (TextCell& cell : lineCells) {
            cell.Row = row;
            cells.push_back(cell);
        }
        line = end;
    }
    return cells;
}

std::vector<std::uint8_t> WithoutTextInk(const IndexedPicture& picture,
                                         std::span<const DrawnText> texts) {
    std::vector<std::uint8_t> pixels(picture.Pixels.begin(), picture.Pixels.end());
    for (const DrawnText& text : texts) {
        // Strokes reach above and below the capitals, except where the text was cut.
        const bool cutAbove = text.Box.Top > text.Y;
        // Bottom is the last row inside the box: a text at Y 10 that is 8 high ends at 17, so a
        // box ending at 15 has cut it.
        const bool cutBelow = text.Box.Bottom < text.Y + TextHeightIn(text.Style) - 1;
        const PixelRect reach{text.Box.Left, cutAbove ? text.Box.Top : 0, text.Box.Right,
                              cutBelow ? text.Box.Bottom : picture.Height - 1};
        ScaledFont font(text.Style);
        ForEachTextPixel(
            font, text.X, text.Y, text.Text, reach, [&](std::int64_t x, std::int64_t y) {
                // Clears the pixel whatever its colour, so a shape drawn over the letters later
                // loses it too. There is no range check here: the position has to stay within
                // reach, and reach within the picture.
                pixels[static_cast<std::size_t>(y) * picture.Width + static_cast<std::size_t>(x)] =
                    0;
            });
    }
    return pixels;
}
