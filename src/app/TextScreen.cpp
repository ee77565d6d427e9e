/*
 * Text-screen helpers with columns and rows counted from 1: placing and centring text, switching
 * the cursor, waiting for a key and drawing the credits. Centred text is cut to 80 bytes before
 * its column is computed, so it starts on the screen; WriteAt writes its text uncut.
 */
#include "app/TextScreen.h"

#include "app/AuthorAddress.h"
#include "app/Program.h"
#include "platform/PrintScreen.h"

#include <iostream>
#include <string>

namespace {

constexpr std::size_t SCREEN_WIDTH = 80;

std::string_view CutToScreen(std::string_view text) {
    return text.substr(0, SCREEN_WIDTH);
}

void WriteCentredNoNewLine(Program& p, int row, std::string_view text) {
    text = CutToScreen(text);
    WriteAt(p, CentreColumn(text), row, text);
}

} // namespace

int CentreColumn(std::string_view text) {
    // 80 characters give column 1; the 30 of the pause message give (82 - 30) / 2 = 26, leaving 25
    // columns on either side.
    return (82 - static_cast<int>(CutToScreen(text).size())) / 2;
}

void WriteAt(Program& p, int column, int row, std::string_view text) {
    p.Pc.Con.MoveCursor(column, row);
    p.Pc.Con.Write(text);
}

void WriteCentred(Program& p, int row, std::string_view text) {
    WriteCentredNoNewLine(p, row, text);
    // A new line on row 25, the last of a 25-row screen, would scroll the text up.
    if (row < 25) {
        p.Pc.Con.NewLine();
    }
}

void SetCursorVisible(Program& p, bool on) {
    if (on) {
        p.Pc.Con.SetCursorShape(6, 7);
    } else {
        // Bit 5 of the start line is what turns a PC text cursor off.
        p.Pc.Con.SetCursorShape(0x20, 0);
    }
}

void PrintScreen(Program& p) {
    PrintDisplayedScreen(p.Pc.Monitor(), p.Pc.Sys.Settings(), p.Pc.Sys.Printing());
}

void WaitKey(Program& p) {
    p.Pc.Kbd.ReadChar();
}

void PauseMessage(Program& p, int row) {
    WriteCentredNoNewLine(p, row, "PER CONTINUARE, PREMI UN TASTO");
    WaitKey(p);
}

void ShowCredits(Program& p, std::string_view title, std::string_view version,
                 std::string_view year) {
    // Cuts each part on its own; the joined version line is cut once more when it is centred.
    title = CutToScreen(title);
    version = CutToScreen(version);
    year = CutToScreen(year);
    Console& con = p.Pc.Con;
    con.ClearScreen();
    const std::string horizontal(78, '\xCD');
    WriteAt(p, 1, 1, "\xC9" + horizontal + "\xBB");
    for (int row = 2; row <= 23; ++row) {
        WriteAt(p, 1, row, "\xBA");
        WriteAt(p, 80, row, "\xBA");
    }
    WriteAt(p, 1, 24, "\xC8" + horizontal + "\xBC");

    WriteCentredNoNewLine(p, 10, title);
    const std::string versionLine =
        "vers. " + std::string(version) + " (" + std::string(year) + ") by Quillfen";
    WriteCentredNoNewLine(p, 11, versionLine);
    WriteCentredNoNewLine(p, 14, "Indirizzo dell'autore:");
    for (std::size_t line = 0; line < AUTHOR_ADDRESS.size(); ++line) {
        WriteCentredNoNewLine(p, 15 + static_cast<int>(line), AUTHOR_ADDRESS[line]);
    }
}
