#pragma once

#include "hosts/terminal/TerminalPicture.h"
#include "platform/GfxTextRecord.h"
#include "platform/Host.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class PictureMode { Sixel, Symbols };

// Where the 80x25 text screen goes on a terminal of columns x rows: centred;
// nullopt when the terminal is too small for it.
std::optional<CellArea> TextArea(int columns, int rows);

// The one line shown instead of the text screen on a terminal too small for it.
std::string EnlargeRequest(int columns, int rows);

// Writes straight to the terminal, past ncurses: sixel images, queries.
void WriteAll(int fd, std::string_view bytes);

// Shows the emulated monitor on the ncurses screen, which must be running: the text
// screen as cells, the graphics screen as symbols or as a sixel image.
class TerminalScreen {
public:
    TerminalScreen(PictureMode mode, int terminalFd);

    // Draws the display when it, or the terminal's size, changed since last time.
    void Present(const Display& display);
    // The next Present draws all of the screen again, whatever the terminal shows now.
    void RedrawAll();

private:
    enum class Shown { Nothing, Text, Enlarge, Graphics };

    void DrawText(const Console& text, CellArea area);
    void DrawEnlargeRequest(int columns, int rows);
    void DrawSymbols(const IndexedPicture& picture, std::span<const DrawnText> texts, int columns,
                     int rows);
    void DrawSixel(const IndexedPicture& picture, int columns, int rows);

    PictureMode mode_;
    int fd_;
    int textPair_;
    unsigned long textAttributes_;
    SymbolColours symbolColours_;
    Shown shown_ = Shown::Nothing;
    std::uint64_t version_ = 0;
    int columns_ = 0;
    int rows_ = 0;
};
