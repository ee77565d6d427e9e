/*
 * Clears the screen, draws a double-line frame on rows 1 to 24, then centres the title, the
 * edition line and the address inside it.
 */
#include "app/Credits.h"

#include "app/AuthorAddress.h"
#include "state/Program.h"
#include "textui/TextScreen.h"

#include <string>

void ShowCredits(Program& p, std::string_view title, std::string_view version,
                 std::string_view year) {
    Console& con = p.Pc.Con;
    con.ClearScreen();
    // 78 bars and two corners make up the 80 columns; the frame characters are single bytes, not
    // UTF-8.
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
    // Three lines occupy rows 15 to 17.
    for (std::size_t line = 0; line < AUTHOR_ADDRESS.size(); ++line) {
        WriteCentredNoNewLine(p, 15 + static_cast<int>(line), AUTHOR_ADDRESS[line]);
    }
}
