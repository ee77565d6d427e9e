/*
 * Draws the emulated monitor on the terminal, partly through ncurses and partly past it. Present
 * picks what to show from the display's mode and the terminal's size, returns early when kind,
 * size and version match what it last drew, and otherwise hands over to one drawing method. Those
 * methods erase the ncurses window, fill it and refresh it, but a sixel image is written straight
 * to the terminal, so ncurses does not know of it. ncurses must be running before the object is
 * made, as the constructor sets up colours and the window's background.
 */
#include "hosts/terminal/TerminalScreen.h"

#include "hosts/terminal/TerminalTexts.h"
#include "platform/Console.h"
#include "platform/Cp437.h"
#include "platform/Graphics.h"

#define NCURSES_NOMACROS
#include <algorithm>
#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Cell size in pixels for sixel images when the terminal does not report it.
constexpr int FALLBACK_CELL_WIDTH = 10;
constexpr int FALLBACK_CELL_HEIGHT = 20;

struct CellPixels {
    int Width = 0;
    int Height = 0;
};

// Divides the window's pixel size by its cells, so 800 pixels over 80 columns give 10. The result
// holds zeros when the call fails or the terminal leaves its pixel size at 0. Callers must allow
// for that: FitPicture then assumes a 1:2 cell, and DrawSixel uses its fallback.
CellPixels CellPixelsOf(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        return {};
    }
    return CellPixels{size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
}

// setcchar wants a wide string that ends in a null, hence the array of two for a single glyph.
cchar_t Cell(char32_t glyph, attr_t attributes, int pair) {
    const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
    cchar_t cell{};
    setcchar(&cell, text, attributes, static_cast<short>(pair), nullptr);
    return cell;
}

} // namespace

// write may take just part of a long image, so the loop goes on from where it stopped. When it
// fails, the rest is dropped without a report to the caller.
void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n <= 0) {
            return; // a terminal gone away: the next read reports it
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// A terminal of 100x30 puts the screen at column 10, row 2; an odd spare cell goes to the right or
// the bottom.
std::optional<CellArea> TextArea(int columns, int rows) {
    if (columns < Console::COLUMNS || rows < Console::ROWS) {
        return std::nullopt;
    }
    return CellArea{(columns - Console::COLUMNS) / 2, (rows - Console::ROWS) / 2, Console::COLUMNS,
                    Console::ROWS};
}

std::string EnlargeRequest(int columns, int rows) {
    return "Allarga il terminale ad almeno 80x25 caratteri (ora " + std::to_string(columns) + "x" +
           std::to_string(rows) + ")";
}

TerminalScreen::TerminalScreen(PictureMode mode, int terminalFd)
    : mode_(mode), fd_(terminalFd), textPair_(0), textAttributes_(A_NORMAL),
      symbolColours_(SymbolColours::Monochrome) {
    // start_color has to come before COLORS and alloc_pair are used, since ncurses sets COLORS
    // there. Without colours the pair stays 0, the terminal's own, and bold alone marks the text
    // as bright.
    if (has_colors()) {
        start_color();
        // Bright white on black, as the PC's text screen; without sixteen colours
        // bold is the bright one.
        textPair_ = alloc_pair(COLORS >= 16 ? 15 : COLOR_WHITE, COLOR_BLACK);
        textAttributes_ = COLORS >= 16 ? A_NORMAL : A_BOLD;
        symbolColours_ = SymbolColoursFor(COLORS);
    } else {
        textAttributes_ = A_BOLD;
    }
    // From here on werase fills the window with this blank, so the margins around a centred screen
    // match its black. Setting it does not touch what the window already holds.
    const cchar_t background = Cell(U' ', A_NORMAL, textPair_);
    wbkgrndset(stdscr, &background);
}

// Forgetting what is shown defeats the early return in Present, which does not choose Nothing by
// itself. clearok makes the next refresh repaint from scratch instead of sending differences.
void TerminalScreen::RedrawAll() {
    clearok(curscr, TRUE);
    shown_ = Shown::Nothing;
}

void TerminalScreen::Present(const Display& display) {
    const int columns = COLS;
    const int rows = LINES;
    const bool graphics = display.Gfx.GraphicsShown();
    const std::optional<CellArea> textArea = TextArea(columns, rows);
    const Shown wanted = graphics ? Shown::Graphics : textArea ? Shown::Text : Shown::Enlarge;
    const std::uint64_t version = graphics ? display.Gfx.Version() : display.Text.Version();
    const bool resized = columns != columns_ || rows != rows_;
    // The text and the graphics have version numbers of their own, so equal numbers mean no change
    // only while the same kind of picture is shown.
    if (!resized && wanted == shown_ && version == version_) {
        return;
    }
    // A sixel image is not in ncurses' picture of the screen: only a full clear
    // removes it; after a resize the terminal may have moved everything.
    if (resized || (shown_ == Shown::Graphics && mode_ == PictureMode::Sixel && wanted != shown_)) {
        clearok(curscr, TRUE);
    }
    switch (wanted) {
    case Shown::Text:
        DrawText(display.Text, *textArea);
        break;
    case Shown::Enlarge:
        DrawEnlargeRequest(columns, rows);
        break;
    case Shown::Graphics: {
        const IndexedPicture picture{display.Gfx.Width(), display.Gfx.Height(),
                                     display.Gfx.Framebuffer(), display.Gfx.Palette()};
        if (mode_ == PictureMode::Sixel) {
            DrawSixel(picture, columns, rows);
        } else {
            DrawSymbols(picture, display.Gfx.DrawnTexts(), columns, rows);
        }
        break;
    }
    case Shown::Nothing:
        break;
    }
    shown_ = wanted;
    version_ = version;
    columns_ = columns;
    rows_ = rows;
}

// The console counts rows and columns from 1 and ncurses from 0, hence the - 1 on both. The whole
// window is filled again, yet wrefresh sends just the cells that differ from the last refresh.
void TerminalScreen::DrawText(const Console& text, CellArea area) {
    werase(stdscr);
    for (int row = 1; row <= Console::ROWS; ++row) {
        for (int column = 1; column <= Console::COLUMNS; ++column) {
            const cchar_t cell = Cell(Cp437ToUnicode(text.CellAt(column, row).Code),
                                      static_cast<attr_t>(textAttributes_), textPair_);
            mvwadd_wch(stdscr, area.Row + row - 1, area.Column + column - 1, &cell);
        }
    }
    // After a write to column 80 the console's cursor waits past the edge.
    wmove(stdscr, area.Row + text.CursorRow() - 1,
          area.Column + std::min(text.CursorColumn(), Console::COLUMNS) - 1);
    curs_set(text.CursorVisible() ? 1 : 0);
    wrefresh(stdscr);
}

void TerminalScreen::DrawEnlargeRequest(int columns, int rows) {
    werase(stdscr);
    const std::string request = EnlargeRequest(columns, rows);
    // The limit of columns cuts the line at the right edge, where it would otherwise wrap on a
    // narrow terminal.
    mvwaddnstr(stdscr, 0, 0, request.c_str(), columns);
    curs_set(0);
    wrefresh(stdscr);
}

void TerminalScreen::DrawSymbols(const IndexedPicture& picture, std::span<const DrawnText> texts,
                                 int columns, int rows) {
    const CellPixels cell = CellPixelsOf(fd_);
    const CellArea area = FitPicture(columns, rows, cell.Width, cell.Height);
    // Letters sampled down to dots would be unreadable, so their ink is taken out of the picture
    // here and real characters are written over the symbols further down. The copy has a name
    // because the picture passed on refers to its pixels without owning them.
    const std::vector<std::uint8_t> withoutText = WithoutTextInk(picture, texts);
    const std::vector<SymbolCell> cells =
        SymbolPicture({picture.Width, picture.Height, withoutText, picture.Palette}, area.Columns,
                      area.Rows, symbolColours_);
    werase(stdscr);
    for (int y = 0; y < area.Rows; ++y) {
        for (int x = 0; x < area.Columns; ++x) {
            const SymbolCell& symbol =
                cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(area.Columns) +
                      static_cast<std::size_t>(x)];
            // alloc_pair gives back the pair it already has for the same two colours, so repeated
            // drawing does not use up new ones. When it fails it returns -1, which becomes pair 0
            // below.
            const int pair =
                symbol.Foreground < 0 ? 0 : alloc_pair(symbol.Foreground, symbol.Background);
            const cchar_t shown = Cell(symbol.Glyph, A_NORMAL, std::max(pair, 0));
            mvwadd_wch(stdscr, area.Row + y, area.Column + x, &shown);
        }
    }
    const std::vector<int> colours = TerminalColours(picture.Palette, symbolColours_);
    for (const TextCell& text :
         TextCells(texts, picture.Width, picture.Height, area.Columns, area.Rows)) {
        // A text colour beyond the palette has no entry in colours, and is shown in the terminal's
        // own pair instead of being looked up.
        const bool coloured = symbolColours_ != SymbolColours::Monochrome &&
                              text.Colour < static_cast<int>(colours.size());
        const int pair =
            coloured ? alloc_pair(colours[static_cast<std::size_t>(text.Colour)], 0) : 0;
        const cchar_t shown = Cell(text.Glyph, A_NORMAL, std::max(pair, 0));
        mvwadd_wch(stdscr, area.Row + text.Row, area.Column + text.Column, &shown);
    }
    curs_set(0);
    wrefresh(stdscr);
}

void TerminalScreen::DrawSixel(const IndexedPicture& picture, int columns, int rows) {
    CellPixels cell = CellPixelsOf(fd_);
    if (cell.Width <= 0 || cell.Height <= 0) {
        cell = CellPixels{FALLBACK_CELL_WIDTH, FALLBACK_CELL_HEIGHT};
    }
    // An image down to the last row would scroll the terminal when it ends.
    const CellArea area = FitPicture(columns, std::max(rows - 1, 1), cell.Width, cell.Height);
    // The blank window must reach the terminal before the image, or a later refresh would send
    // those blanks over it. When one image follows another, ncurses already believes the screen is
    // blank and sends no cells, so the new image is drawn over the old one.
    werase(stdscr);
    curs_set(0);
    wrefresh(stdscr);
    // Every terminal that draws sixel images knows the VT100 cursor address.
    const std::string moveTo =
        "\x1b[" + std::to_string(area.Row + 1) + ";" + std::to_string(area.Column + 1) + "H";
    // The cursor address counts from 1. On an 80x25 terminal with 10x20 pixel cells the picture
    // takes 64x24 cells from column 8, row 0, so the image starts at row 1, column 9.
    WriteAll(fd_, moveTo + SixelPicture(picture, area.Columns, area.Rows, cell.Width, cell.Height));
}
