#include "textui/WrappedText.h"

#include <gtest/gtest.h>

namespace {

TEST(WrappedRows, BreaksAtTheLastBlankThatFitsAndIndentsTheRest) {
    const struct {
        const char* Text;
        std::size_t Width, Indent;
        std::vector<std::string> Rows;
    } cases[] = {
        {"a short line", 20, 2, {"a short line"}},
        {"exactly ten", 11, 0, {"exactly ten"}},
        {"one two three four", 9, 0, {"one two", "three", "four"}},
        {"one two three four", 10, 2, {"one two", "  three", "  four"}},
        // A word longer than a row is cut where the row ends.
        {"abcdefghijkl mn", 5, 1, {"abcde", " fghi", " jkl", " mn"}},
        {"", 5, 0, {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WrappedRows(c.Text, c.Width, c.Indent), c.Rows) << c.Text;
    }
}

} // namespace
