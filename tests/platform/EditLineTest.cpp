#include "support/TestPc.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint8_t ESCAPE = 27;

TEST(ConsoleEditLine, EditsTheGivenTextOnItsRowAndStaysThere) {
    const struct {
        const char* Keys;
        const char* Line;
    } cases[] = {
        {"<Enter>", "x + z"},      {"<Bksp>y<Enter>", "x + y"},
        {"<Esc>1<Enter>", "1"},    {"<Bksp><Bksp><Bksp><Bksp><Bksp><Bksp>2<Enter>", "2"},
        {"678<Enter>", "x + z67"}, // seven characters at most
    };
    for (const auto& c : cases) {
        TestPc pc(c.Keys);
        Console& con = pc.Pc.Con;
        con.MoveCursor(12, 25);
        EXPECT_EQ(con.EditLine(pc.Pc.Kbd, "x + z", 7, ESCAPE), c.Line) << c.Keys;
        EXPECT_EQ(pc.Row(25), std::string(11, ' ') + c.Line) << c.Keys;
        EXPECT_EQ(con.CursorRow(), 25) << c.Keys;
        EXPECT_EQ(con.CursorColumn(), 12 + static_cast<int>(std::string(c.Line).size())) << c.Keys;
    }
}

TEST(ConsoleEditLine, TheLeaveKeyEndsOnlyAnEmptyLine) {
    TestPc left("<Esc><Esc>");
    left.Pc.Con.MoveCursor(1, 3);
    EXPECT_EQ(left.Pc.Con.EditLine(left.Pc.Kbd, "x", 80, ESCAPE), std::nullopt);
    EXPECT_EQ(left.Row(3), "");

    // Typed into text, it is a character like any other.
    TestPc typed("2==<Enter>");
    typed.Pc.Con.MoveCursor(1, 3);
    EXPECT_EQ(typed.Pc.Con.EditLine(typed.Pc.Kbd, "", 80, '='), "2==");
    TestPc first("=");
    EXPECT_EQ(first.Pc.Con.EditLine(first.Pc.Kbd, "", 80, '='), std::nullopt);
    EXPECT_EQ(first.Row(1), "");
}

} // namespace
