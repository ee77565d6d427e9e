#include "support/Session.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// Credits, then the free coefficients of y^2 and the known term (empty keeps them), S.
std::string Conic(std::string_view y2, std::string_view known) {
    return "x" + std::string(y2) + "<Enter>" + std::string(known) + "<Enter>s ";
}
// The default neighbourhood, confirmed.
constexpr std::string_view NEIGHBOURHOOD = "2<Enter><Enter><Enter>s";

std::string At(int column, std::string_view text) {
    return std::string(static_cast<std::size_t>(column - 1), ' ') + std::string(text);
}

bool Shows(const Session& s, std::string_view dump, std::string_view display) {
    return s.Json(dump).find("\"display\":\"" + std::string(display) + "\"") != std::string::npos;
}

TEST(PlotFrame, ARegionTooWideOverflowsAndTheNextConicStarts) {
    const Session s =
        RunSession(Conic("", "") + "3-20000000000<Enter>20000000000<Enter><Enter><Enter>s"
                                   "<dump:overflow> <dump:next>");
    std::vector<std::string> overflow(25);
    overflow[9] = At(36, "OVERFLOW !");
    overflow[11] = At(23, "Per favore, riprova con altri dati!");
    overflow[19] = At(26, "PER CONTINUARE, PREMI UN TASTO");
    EXPECT_EQ(s.Rows("overflow"), overflow);
    EXPECT_EQ(s.Rows("next")[1], At(27, "COEFFICIENTI DELL'EQUAZIONE"));
}

TEST(PlotFrame, ARegionHalfAsWideIsDrawnAndLeftForTheMenu) {
    const Session s =
        RunSession(Conic("", "") + "3-10000000000<Enter>10000000000<Enter><Enter><Enter>s"
                                   "<dump:drawing>1<dump:menu>6");
    EXPECT_TRUE(Shows(s, "drawing", "graphics"));
    EXPECT_EQ(s.Rows("menu")[2], At(37, "OPZIONI"));
    EXPECT_EQ(s.ExitCode, 0);
}

// ASPECT as typed in the graphics options: values whose area would not fit get the nearest
// width that does, its frame on the screen.
TEST(PlotFrame, AnAspectThatDoesNotFitStillGivesAFramedDrawing) {
    const struct {
        const char* Aspect;
        int FrameColumn; // left edge of the frame, one column left of the area
    } cases[] = {{"1", 160}, {"0", 1}, {"-2", 1}, {"0.000001", 1}, {"1000", 636}};
    for (const auto& c : cases) {
        const Session s = RunSession(Conic("", "") + "43" + c.Aspect + "<Enter>" +
                                     std::string(NEIGHBOURHOOD) + "<dump:drawing>16");
        SCOPED_TRACE(c.Aspect);
        EXPECT_EQ(s.ExitCode, 0);
        const IndexedImage drawing = ReadIndexedPng(s.Png("drawing"));
        // Above the unit labels, which may reach the frame when the text column is squeezed.
        for (int y = 0; y < 400; ++y) {
            EXPECT_EQ(drawing.At(c.FrameColumn, y), 11) << y;
        }
        EXPECT_EQ(drawing.At(c.FrameColumn - 1, 479), 0);
    }
}

// Keys 4 and 5 show the overlays a conic has and hide them again; the others are ignored.
void ExpectOverlays(const Session& s, bool axes, bool asymptotes) {
    const IndexedImage drawn = ReadIndexedPng(s.Png("drawn"));
    EXPECT_EQ(ReadIndexedPng(s.Png("axes")).Pixels != drawn.Pixels, axes);
    EXPECT_EQ(ReadIndexedPng(s.Png("both")).Pixels != ReadIndexedPng(s.Png("axes")).Pixels,
              asymptotes);
    EXPECT_EQ(ReadIndexedPng(s.Png("off")).Pixels, drawn.Pixels);
}

constexpr std::string_view OVERLAY_KEYS =
    "<dump:drawn>4<dump:axes>5<dump:both>54<dump:off><Esc><dump:menu>6";

// The start-up hyperbola on every adapter, in the mode the program starts in.
TEST(DrawingScreen, AHyperbolaWithItsOverlaysOnEveryAdapter) {
    const struct {
        const char* Adapter;
        int Width, Height;
    } cases[] = {
        {"vga", 640, 480},  {"cga", 320, 200},  {"ega", 640, 350},    {"egamono", 640, 350},
        {"mcga", 640, 480}, {"herc", 720, 348}, {"pc3270", 720, 350},
    };
    for (const auto& c : cases) {
        const Session s =
            RunSession(Conic("", "") + std::string(NEIGHBOURHOOD) + std::string(OVERLAY_KEYS),
                       {std::string("--adapter=") + c.Adapter});
        SCOPED_TRACE(c.Adapter);
        const IndexedImage drawn = ReadIndexedPng(s.Png("drawn"));
        EXPECT_EQ(drawn.Width, c.Width);
        EXPECT_EQ(drawn.Height, c.Height);
        ExpectOverlays(s, true, true);
        EXPECT_TRUE(Shows(s, "menu", "text"));
        EXPECT_EQ(s.ExitCode, 0);
    }
}

// What the two free coefficients reach: x^2 + 2xy + c y^2 + 3x + 4y + f = 0.
TEST(DrawingScreen, EachConicOffersItsOwnOverlays) {
    const struct {
        const char* Name;
        std::string Keys;
        bool Axes, Asymptotes;
    } cases[] = {
        {"ellipse in a neighbourhood", Conic("2", "0") + std::string(NEIGHBOURHOOD), true, false},
        {"ellipse in a rectangle", Conic("2", "0") + "3-4<Enter>2<Enter>-3<Enter>1<Enter>s", true,
         false},
        {"point", Conic("2", "2.5") + std::string(NEIGHBOURHOOD), false, false},
        {"intersecting lines", Conic("0", "2") + std::string(NEIGHBOURHOOD), false, false},
    };
    for (const auto& c : cases) {
        const Session s = RunSession(c.Keys + std::string(OVERLAY_KEYS));
        SCOPED_TRACE(c.Name);
        ExpectOverlays(s, c.Axes, c.Asymptotes);
        EXPECT_EQ(s.ExitCode, 0);
    }
}

// The point (-1, -0.5) in the default window: column 190.8, row 214.65 from the bottom of
// the 478 x 478 area at (161, 1); one pixel with a small circle around it.
TEST(DrawingScreen, ThePointIsShownWithACircleAroundIt) {
    const Session s =
        RunSession(Conic("2", "2.5") + std::string(NEIGHBOURHOOD) + "<dump:point>1" + "6");
    const IndexedImage point = ReadIndexedPng(s.Png("point"));
    const int x = 161 + 191, y = 1 + 477 - 215;
    EXPECT_EQ(point.At(x, y), 15);
    int around = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            around += (dx != 0 || dy != 0) && point.At(x + dx, y + dy) == 15;
        }
    }
    EXPECT_GE(around, 4);
    EXPECT_EQ(point.At(x + 3, y), 0);
}

// x^2 + 2xy + 3x + 4y + 2 = (x + 2)(x + 2y + 1): the line x = -2 is column 143.1 of the area.
TEST(DrawingScreen, IntersectingLinesAreDrawnAcrossTheArea) {
    const Session s = RunSession(Conic("0", "2") + std::string(NEIGHBOURHOOD) + "<dump:lines>16");
    const IndexedImage lines = ReadIndexedPng(s.Png("lines"));
    for (int y = 1; y <= 478; ++y) {
        EXPECT_NE(lines.At(161 + 143, y), 0) << y;
    }
}

} // namespace
