/*
 * Checks how a terminal's answer to the device attributes query is read and how that leads to a
 * choice between sixel graphics and symbols. Each row of the reply table goes through
 * ParseAttributesReply, and its result through OffersSixel, so parsing and judging are checked on
 * the same bytes. The other tests cover the decisions around the query: when to ask at all, and
 * how tmux and screen are recognised.
 */
#include "hosts/terminal/SixelDetection.h"

#include <gtest/gtest.h>

namespace {

struct ReplyCase {
    std::string Bytes;
    bool Complete;
    bool Sixel;
    // Input that is not part of the reply, in the order it came, so that keys typed meanwhile are
    // not lost.
    std::string Others;
};

TEST(ParseAttributesReply, FindsSixelAndKeepsTheKeysAroundIt) {
    const std::vector<ReplyCase> cases{
        {"\x1b[?62;4;22c", true, true, ""}, // VT220-class with sixel
        {"\x1b[?1;2c", true, false, ""},    // VT100 with advanced video
        {"\x1b[?62;42c", true, false, ""},  // 42 is not 4
        {"\x1b[?4c", true, true, ""},       // sixel as the only attribute
        {"\x1b[?63;1;2;4;6;9;15;22c", true, true, ""},
        {"\x1b[?64;14c", true, false, ""}, // 14 is not 4
        {"\x1b[?c", true, false, ""},
        {"ab\x1b[?62;4cx", true, true, "abx"},           // typed around the reply
        {"\x1b[A\x1b[?62;4c\r", true, true, "\x1b[A\r"}, // a cursor key and Enter
        {"\x1b[?62;4", false, false, ""},                // cut off: the rest has not come
        {"", false, false, ""},                          // no answer at all
        {"x", false, false, "x"},
        {"\x1b[?1;2x\x1b[?62;4c", true, true, "\x1b[?1;2x"}, // not a reply, then one
    };
    for (const ReplyCase& c : cases) {
        const AttributesReply reply = ParseAttributesReply(c.Bytes);
        // PrintToString escapes the Esc bytes, so a failure message shows them instead of sending
        // them to the terminal.
        EXPECT_EQ(reply.Complete, c.Complete) << testing::PrintToString(c.Bytes);
        EXPECT_EQ(OffersSixel(reply), c.Sixel) << testing::PrintToString(c.Bytes);
        EXPECT_EQ(reply.Others, c.Others) << testing::PrintToString(c.Bytes);
    }
}

TEST(ParseAttributesReply, ReadsTheParameters) {
    EXPECT_EQ(ParseAttributesReply("\x1b[?62;4;22c").Parameters, (std::vector<int>{62, 4, 22}));
    // An empty parameter counts as 0 and keeps its place: 1;;2 gives three values.
    EXPECT_EQ(ParseAttributesReply("\x1b[?1;;2c").Parameters, (std::vector<int>{1, 0, 2}));
}

TEST(ChoosePicture, AsksTheTerminalOnlyWhenItCanAnswer) {
    // Only "auto" depends on the flag; "sixel" gives the same choice with either value.
    EXPECT_EQ(ChoosePicture("auto", false), PictureChoice::AskTerminal);
    EXPECT_EQ(ChoosePicture("auto", true), PictureChoice::Symbols);
    EXPECT_EQ(ChoosePicture("sixel", true), PictureChoice::Sixel);
    EXPECT_EQ(ChoosePicture("sixel", false), PictureChoice::Sixel);
    EXPECT_EQ(ChoosePicture("symbols", false), PictureChoice::Symbols);
}

TEST(InsideMultiplexer, RecognisesTmuxAndScreen) {
    // One sign out of three is enough, and null pointers are accepted for the others.
    EXPECT_TRUE(InsideMultiplexer("/tmp/tmux-0/default,123,0", nullptr, "xterm"));
    EXPECT_TRUE(InsideMultiplexer(nullptr, "1234.pts-0.host", "xterm"));
    EXPECT_TRUE(InsideMultiplexer(nullptr, nullptr, "screen-256color"));
    EXPECT_TRUE(InsideMultiplexer(nullptr, nullptr, "tmux-256color"));
    EXPECT_FALSE(InsideMultiplexer(nullptr, nullptr, "xterm-256color"));
    EXPECT_FALSE(InsideMultiplexer("", "", "vt340"));
    EXPECT_FALSE(InsideMultiplexer(nullptr, nullptr, nullptr));
}

} // namespace
