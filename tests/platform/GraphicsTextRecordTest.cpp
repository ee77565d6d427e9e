/*
 * Checks the record of drawn texts that Graphics keeps beside its pixels. Texts leave the record
 * when their pixels are cleared, overwritten or cancelled, come back with a captured image that is
 * shown again, and are cut to the characters inside the clip. The tests draw, change the screen
 * and then read DrawnTexts; the last one checks CharacterEdges, which gives the positions between
 * characters.
 */
#include "GraphicsTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Keeps the order of the record, so the comparisons below also check that texts stay in drawing
// order.
std::vector<std::string> TextsOn(const Graphics& g) {
    std::vector<std::string> texts;
    for (const DrawnText& text : g.DrawnTexts()) {
        texts.push_back(text.Text);
    }
    return texts;
}

struct RecordCase {
    const char* What;
    std::function<void(Graphics&)>
        After; // on a 320x200 screen with "legend" at 0,0 and "band" at 0,100
    std::vector<std::string> Kept;
};

// The buffer must have the size ImageBytes gives for the same rectangle before CaptureImage fills
// it.
std::vector<std::uint8_t> Captured(Graphics& g, int x1, int y1, int x2, int y2) {
    std::vector<std::uint8_t> image(g.ImageBytes(x1, y1, x2, y2));
    g.CaptureImage(x1, y1, x2, y2, image);
    return image;
}

TEST(GraphicsTextRecord, ForgetsATextWhenItsPixelsGo) {
    // At 8 x 8 pixels a character, "legend" covers x 0 to 47 and y 0 to 7, and "band" covers x 0
    // to 31 and y 100 to 107. A text drawn at x 48 therefore just misses "legend", while one at
    // 4,4 overlaps it.
    const std::vector<RecordCase> cases{
        {"nothing", [](Graphics&) {}, {"legend", "band"}},
        {"a line over the text", [](Graphics& g) { g.DrawLine(0, 3, 319, 3); }, {"legend", "band"}},
        {"the band's viewport cleared",
         [](Graphics& g) {
             g.SetView(0, 96, 100, 110, true);
             g.ClearView();
         },
         {"legend"}},
        {"a viewport beside both cleared",
         [](Graphics& g) {
             g.SetView(200, 0, 319, 199, true);
             g.ClearView();
         },
         {"legend", "band"}},
        {"the screen cleared", [](Graphics& g) { g.ClearScreen(); }, {}},
        {"the mode entered again", [](Graphics& g) { g.EnterGraphMode(1); }, {}},
        {"another text over it", [](Graphics& g) { g.DrawText(4, 4, "over"); }, {"band", "over"}},
        {"a text beside it", [](Graphics& g) { g.DrawText(48, 0, "x"); }, {"legend", "band", "x"}},
        {"erased in the background colour",
         [](Graphics& g) {
             // Drawing in colour 0 erases, so the new text must not be recorded either; the XOR
             // case below likewise leaves neither copy of "band".
             g.SetDrawColour(0);
             g.DrawText(0, 100, "band");
         },
         {"legend"}},
        {"the same text twice in XOR",
         [](Graphics& g) {
             g.SetXorMode(true);
             g.DrawText(0, 100, "band");
         },
         {"legend"}},
        {"another image over it",
         [](Graphics& g) {
             // Taken from an empty part of the screen, 61 x 11 pixels. Shown at 0,98 it reaches
             // 60,108 and so covers all of "band".
             const std::vector<std::uint8_t> blank = Captured(g, 200, 100, 260, 110);
             g.ShowImage(0, 98, blank);
         },
         {"legend"}},
        {"its own image shown again after a clear",
         [](Graphics& g) {
             const std::vector<std::uint8_t> picture = Captured(g, 0, 0, 319, 199);
             g.ClearScreen();
             g.ShowImage(0, 0, picture);
         },
         {"legend", "band"}},
        {"a strip of it shown elsewhere",
         [](Graphics& g) {
             // The strip holds "band" but not "legend", so after the clear just "band" returns,
             // now 4 rows below the strip's top, at y 24.
             const std::vector<std::uint8_t> strip = Captured(g, 0, 96, 319, 110);
             g.ClearScreen();
             g.ShowImage(0, 20, strip);
         },
         {"band"}},
    };
    for (const RecordCase& c : cases) {
        Graphics g = StartedDevice(1, 1);
        g.DrawText(0, 0, "legend");
        g.DrawText(0, 100, "band");
        c.After(g);
        EXPECT_EQ(TextsOn(g), c.Kept) << c.What;
    }
}

TEST(GraphicsTextRecord, KeepsPlaceStyleAndColourOnTheScreen) {
    Graphics g = StartedDevice(1, 1);
    g.SetView(10, 20, 319, 199, true);
    g.SetDrawColour(2);
    g.SelectFont(0, 0, 2);
    g.DrawText(1, 2, "ab");
    ASSERT_EQ(g.DrawnTexts().size(), 1u);
    const DrawnText& text = g.DrawnTexts()[0];
    // Places are in screen coordinates: the viewport's corner 10,20 plus 1,2 gives 11,22. Box
    // edges are inclusive, and two characters at size 2 are 32 pixels wide and 16 high.
    EXPECT_EQ(text.X, 11);
    EXPECT_EQ(text.Y, 22);
    EXPECT_EQ(text.Colour, 2);
    EXPECT_EQ(text.Style.Size, 2);
    EXPECT_EQ(text.Box.Left, 11);
    EXPECT_EQ(text.Box.Right, 11 + 32 - 1);
    EXPECT_EQ(text.Box.Top, 22);
    EXPECT_EQ(text.Box.Bottom, 22 + 16 - 1);
}

TEST(GraphicsTextRecord, KeepsOnlyTheCharactersInsideTheClip) {
    Graphics g = StartedDevice(1, 1);
    g.DrawText(300, 0, "ABCDEFGH"); // 8 pixels each: A, B and half of C fit
    g.SetView(0, 50, 100, 60, true);
    g.DrawText(-12, 0, "wxyz"); // w and half of x left of the viewport
    // Row 20 of a viewport 11 rows high lies wholly outside the clip, so this text leaves no entry
    // at all.
    g.DrawText(0, 20, "below");
    ASSERT_EQ(TextsOn(g), (std::vector<std::string>{"ABC", "xyz"}));
    EXPECT_EQ(g.DrawnTexts()[0].Box.Right, 319);
    // X is where the first kept character begins, even if that is off the screen: -12 + 8 = -4.
    // Box is cut to the visible part and begins at 0.
    EXPECT_EQ(g.DrawnTexts()[1].X, -4);
    EXPECT_EQ(g.DrawnTexts()[1].Box.Left, 0);
}

TEST(CharacterEdges, FollowTheFontsAdvances) {
    TextStyle stroked{STROKED_FONT, 1, 1, 1, 1, 1};
    const std::vector<std::int64_t> edges = CharacterEdges(stroked, "Wi");
    // There is one edge more than characters: the start of each and the end of the last, which
    // must equal the text's width.
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_EQ(edges[0], 0);
    EXPECT_EQ(edges[2], TextWidthIn(stroked, "Wi"));
    EXPECT_GT(edges[1], edges[2] - edges[1]) << "W is wider than i";
    EXPECT_EQ(CharacterEdges(TextStyle{}, "abc"), (std::vector<std::int64_t>{0, 8, 16, 24}));
}

} // namespace
