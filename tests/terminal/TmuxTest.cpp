#include "TmuxSession.h"
#include "platform/Cp437.h"
#include "support/Session.h"

#include <gtest/gtest.h>

namespace {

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
    const bool braille = c > U'\u2800' && c <= U'\u28FF';
    const bool block = c >= U'\u2580' && c <= U'\u259F';
    return braille || block;
}

TEST(TerminalInTmux, RunsASessionByKeyboardAndLeavesTheTerminalAsItWas) {
    const std::filesystem::path dir = FreshTempDir();
    TmuxSession tmux("cd " + ShellQuoted(dir.string()) + " && stty -g > before && " +
                     ShellQuoted(TRAVESI_BINARY) + " --frontend=terminal; code=$?; " +
                     "{ echo $code; stty -g; } > result.tmp; mv result.tmp result");
    const Session headless =
        RunSession("<dump:credits>" + TO_MENU + "<dump:menu>" + DRAWING + "<Esc><dump:again>6");

    EXPECT_EQ(tmux.WaitForText("Premi un tasto per iniziare"), headless.Rows("credits"));
    tmux.SendKeys({"x", "Enter", "Enter", "s", "Space"});
    EXPECT_EQ(tmux.WaitForText("OPZIONI"), headless.Rows("menu"));

    tmux.SendKeys({"2", "Enter", "Enter", "Enter", "s"});
    // The hyperbola in braille and block symbols, filling a 4:3 area in the middle
    // of the 80x25 pane: 67 columns (a cell is twice as tall as it is wide).
    const std::vector<std::string> drawing = tmux.WaitForText("5=ASINTOTI");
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
    EXPECT_GT(inked, 200) << "frame, axes and curve";

    tmux.SendKeys({"Escape"});
    EXPECT_EQ(tmux.WaitForText("OPZIONI"), headless.Rows("again"));
    tmux.SendKeys({"6"});

    ASSERT_TRUE(WaitForFile(dir / "result"));
    const std::string before = FileText(dir / "before");
    EXPECT_EQ(FileText(dir / "result"), "0\n" + before) << "exit code 0, stty settings kept";
}

} // namespace
