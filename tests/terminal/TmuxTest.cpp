/*
 * Runs the real program in a tmux pane and judges it by the screen. One test sets the pane's rows
 * against dumps of a headless run taken to the same screens; the other looks for known texts under
 * three terminal types. The program answers in its own time, so each batch of keys follows a wait
 * for the screen that expects it. Files left in a temporary folder tell of the exit and of the
 * saved picture.
 */
#include "TmuxSession.h"
#include "platform/Cp437.h"
#include "support/Session.h"

#include <gtest/gtest.h>

namespace {

// One element per code point, so an index is a screen column as long as each character is one cell
// wide. Decoding stops at the first bad sequence and keeps what came before it.
std::u32string Decoded(std::string_view utf8) {
    std::u32string text;
    while (!utf8.empty()) {
        const auto c = DecodeUtf8(utf8);
        if (!c) {
            break;
        }
        text += c->Character;
        utf8.remove_prefix(c->Length);
    }
    return text;
}

bool Ink(char32_t c) {
    // U+2800 is the braille pattern without dots, hence the strict comparison: an empty cell must
    // not count as ink.
    const bool braille = c > U'\u2800' && c <= U'\u28FF';
    const bool block = c >= U'\u2580' && c <= U'\u259F';
    return braille || block;
}

TEST(TerminalInTmux, RunsASessionByKeyboardAndLeavesTheTerminalAsItWas) {
    const TempDir dir;
    // The result is written under another name and then moved, so that WaitForFile cannot find it
    // half written. The exit code is kept in a variable at once, because the next command would
    // replace it.
    TmuxSession tmux("cd " + ShellQuoted(dir.string()) + " && stty -g > before && " +
                     ShellQuoted(TRAVESI_BINARY) + " --frontend=terminal; code=$?; " +
                     "{ echo $code; stty -g; } > result.tmp; mv result.tmp result");
    const Session headless =
        RunSession("<dump:credits>" + TO_MENU + "<dump:menu>" + DRAWING + "<Esc><dump:again>6");

    // On a timeout WaitForText still returns the last rows, so a missing screen shows up here as a
    // failed comparison.
    EXPECT_EQ(tmux.WaitForText("Premi un tasto per iniziare"), headless.Rows("credits"));
    tmux.SendKeys({"x", "Enter", "Enter", "s", "Space"});
    EXPECT_EQ(tmux.WaitForText("OPZIONI"), headless.Rows("menu"));

    tmux.SendKeys({"2", "Enter", "Enter", "Enter", "s"});
    // The hyperbola in braille and block symbols, filling a 4:3 area in the middle
    // of the 80x25 pane: 67 columns (a cell is twice as tall as it is wide).
    const std::vector<std::string> drawing = tmux.WaitForText("5=ASINTOTI");
    // Of the 80 - 67 = 13 spare columns, 6 are on the left and 7 on the right, so ink may stand in
    // columns 6 to 72, counted from 0.
    int inked = 0;
    for (const std::string& row : drawing) {
        const std::u32string cells = Decoded(row);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (Ink(cells[column])) {
                ++inked;
                EXPECT_TRUE(column >= 6 && column < 73) << "ink outside the picture: " << row;
            }
        }
        EXPECT_EQ(row.find("OPZIONI"), std::string::npos);
    }
    // A border one cell thick around 67 by 25 cells has 2 * 67 + 2 * 23 = 180 cells, so more than
    // 200 needs ink inside it too.
    EXPECT_GT(inked, 200) << "frame, axes and curve";

    tmux.SendKeys({"Escape"});
    // The drawing held no "OPZIONI", as checked above, so this wait cannot be met by the screen
    // from before Escape.
    EXPECT_EQ(tmux.WaitForText("OPZIONI"), headless.Rows("again"));
    tmux.SendKeys({"6"});

    ASSERT_TRUE(WaitForFile(dir / "result"));
    const std::string before = FileText(dir / "before");
    EXPECT_EQ(FileText(dir / "result"), "0\n" + before) << "exit code 0, stty settings kept";
}

bool RowsHold(const std::vector<std::string>& rows, std::string_view text) {
    return std::ranges::any_of(
        rows, [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

std::vector<std::u32string> Cells(const std::vector<std::string>& rows) {
    std::vector<std::u32string> cells;
    for (const std::string& row : rows) {
        std::u32string decoded = Decoded(row);
        // Rows come without their trailing blanks; padding them to 80 keeps row[column] in range
        // for ExpectFrameAndAxis.
        decoded.resize(80, U' ');
        cells.push_back(decoded);
    }
    return cells;
}

// The frame's left edge runs down every row; the horizontal axis crosses the picture.
void ExpectFrameAndAxis(const std::vector<std::string>& rows) {
    const std::vector<std::u32string> cells = Cells(rows);
    bool edge = false;
    for (std::size_t column = 0; column < 80 && !edge; ++column) {
        edge =
            std::ranges::all_of(cells, [&](const std::u32string& row) { return Ink(row[column]); });
    }
    EXPECT_TRUE(edge) << "no column inked from top to bottom";
    // 45 of the 80 cells are enough, since characters written over a line take its cells and are
    // not ink.
    const bool axis = std::ranges::any_of(
        cells, [](const std::u32string& row) { return std::ranges::count_if(row, Ink) >= 45; });
    EXPECT_TRUE(axis) << "no row inked across the picture";
}

// Returns once the last keys are sent, not once the picture is there: the caller has to wait for
// the legend.
void Start(TmuxSession& tmux) {
    tmux.WaitForText("Premi un tasto per iniziare");
    tmux.SendKeys({"x", "Enter", "Enter", "s", "Space"});
    tmux.WaitForText("OPZIONI");
    tmux.SendKeys({"2", "Enter", "Enter", "Enter", "s"});
}

// On a terminal without sixel images, the drawing screen's texts are terminal characters,
// whatever colours the terminal has, and the drawing keeps every line.
TEST(TerminalInTmux, ShowsTheDrawingScreensTextsAsCharacters) {
    for (const char* term : {"xterm", "xterm-256color", "screen"}) {
        SCOPED_TRACE(term);
        // A new folder for each terminal type, so QUADc.11 cannot be left over from the round
        // before.
        const TempDir dir;
        const std::string program = "cd " + ShellQuoted(dir.string()) + " && TERM=" + term + " " +
                                    ShellQuoted(TRAVESI_BINARY) + " --frontend=terminal";
        {
            TmuxSession tmux(program + " --adapter=cga");
            Start(tmux);
            const std::vector<std::string> drawing = tmux.WaitForText("5=ASINTOTI");
            for (const char* text : {"ascisse", "da -5", "a 5", "ordinate", "1=CANCELLA", "2=SAVE",
                                     "3=STAMPA", "4=ASSI", "5=ASINTOTI", "ux =1", "uy =1"}) {
                EXPECT_TRUE(RowsHold(drawing, text)) << text;
            }
            ExpectFrameAndAxis(drawing);

            tmux.SendKeys({"2"});
            // The rows are searched again because WaitForText does not tell a match from a
            // timeout.
            EXPECT_TRUE(RowsHold(tmux.WaitForText("Su quale drive?"), "Su quale drive?"));
            tmux.SendKeys({"c"});
            EXPECT_TRUE(RowsHold(tmux.WaitForText("drive? C"), "Su quale drive? C"));
            tmux.SendKeys({"Enter"});
            const std::vector<std::string> name = tmux.WaitForText("Con che nome?");
            EXPECT_TRUE(RowsHold(name, "(Max 8 caratteri, senza estensione)"));
            // The x is typed only to be erased: the file name QUADc.11 below shows that BSpace
            // worked and that the letters became capitals.
            tmux.SendKeys({"q", "u", "a", "d", "x", "BSpace"});
            EXPECT_TRUE(RowsHold(tmux.WaitForText("QUAD"), "QUAD"));
            tmux.SendKeys({"Enter"});
            EXPECT_TRUE(RowsHold(tmux.WaitForText("FILE dei nomi?"), "Nome del FILE dei nomi?"));
            tmux.SendKeys({"Enter"});
            ASSERT_TRUE(WaitForFile(dir / "QUADc.11"));
            const std::vector<std::string> after = tmux.WaitForText("5=ASINTOTI");
            EXPECT_TRUE(RowsHold(after, "ascisse")) << "the legend is back with the picture";
            EXPECT_FALSE(RowsHold(after, "Con che nome?"));
        }
        {
            // Without --adapter=cga the same key 2 brings a refusal instead of the drive question,
            // and any saving is left out.
            TmuxSession tmux(program);
            Start(tmux);
            tmux.WaitForText("5=ASINTOTI");
            tmux.SendKeys({"2"});
            const std::vector<std::string> refused = tmux.WaitForText("PREMI UN TASTO");
            for (const char* text : {"La procedura di salvataggio su disco",
                                     "non e` implementata per la risoluzione 640 x 480 VGA",
                                     "Scegli l'emulazione CGA oppure McgaHi !"}) {
                EXPECT_TRUE(RowsHold(refused, text)) << text;
            }
            tmux.SendKeys({"x"});
            EXPECT_FALSE(RowsHold(tmux.WaitForText("5=ASINTOTI"), "PREMI UN TASTO"));
        }
    }
}

} // namespace
