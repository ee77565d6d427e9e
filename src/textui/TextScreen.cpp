/*
 * Puts text on the text screen and wraps the cursor, keyboard and print devices held by Program. A
 * centred write is cut to 80 characters, given its column, then handed to WriteAt, which moves the
 * cursor before writing and does not cut.
 */
#include "textui/TextScreen.h"

#include "platform/PrintScreen.h"
#include "state/Program.h"

#include <iostream>
#include <string>

namespace {

constexpr std::size_t SCREEN_WIDTH = 80;

std::string_view CutToScreen(std::string_view text) {
    return text.substr(0, SCREEN_WIDTH);
}

} // namespace

void WriteCentredNoNewLine(Program& p, int row, std::string_view text) {
    text = CutToScreen(text);
    WriteAt(p, CentreColumn(text), row, text);
}

int CentreColumn(std::string_view text) {
    // Columns count from 1, hence 82 rather than 80: 30 characters start at (82 - 30) / 2 = 26, 80
    // at 1.
    return (82 - static_cast<int>(CutToScreen(text).size())) / 2;
}

void WriteAt(Program& p, int column, int row, std::string_view text) {
    p.Pc.Con.MoveCursor(column, row);
    p.Pc.Con.Write(text);
}

void WriteCentred(Program& p, int row, std::string_view text) {
    WriteCentredNoNewLine(p, row, text);
    if (row < 25) {
        p.Pc.Con.NewLine();
    }
}

void SetCursorVisible(Program& p, bool on) {
    if (on) {
        p.Pc.Con.SetCursorShape(6, 7);
    } else {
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
