/*
 * Checks the icon as a picture of palette indexes and its conversion to SVG. DrawIcon makes the
 * square picture, SvgOf writes a path for each colour in use, and Painted reads such an SVG back
 * into pixels, so the two forms can be compared. Pixels lie row by row, with (x, y) at y * Size +
 * x.
 */
#include "packaging/IconDrawing.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

// The palette indexes the drawn icon may use; the test of the drawing fails on any other.
constexpr std::uint8_t BACKGROUND = 0, FRAME = 11, ASYMPTOTE = 12, CURVE = 15;

// The pixels an SVG of SvgOf paints: each path's rectangles in its fill colour.
std::vector<std::uint8_t> Painted(const std::string& svg, const IconPicture& like) {
    // 255 marks pixels that no path paints. The icon's palette has 16 entries, so a gap cannot
    // pass for a colour.
    std::vector<std::uint8_t> pixels(like.Pixels.size(), 255);
    const std::regex path(R"re(<path fill="#([0-9a-f]{6})" d="([^"]*)"/>)re");
    // Each run is a rectangle one pixel high: "M1 1h2v1h-2z" starts at (1, 1), goes 2 right, 1
    // down and 2 back.
    const std::regex run(R"(M(\d+) (\d+)h(\d+)v1h-(\d+)z)");
    for (std::sregex_iterator p(svg.begin(), svg.end(), path), end; p != end; ++p) {
        const unsigned long rgb = std::stoul((*p)[1], nullptr, 16);
        const Rgb colour{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                         static_cast<std::uint8_t>(rgb)};
        // The SVG holds colours, not indexes, so the index is found by colour; if two entries were
        // equal, the first would be taken.
        const auto index = std::find(like.Palette.begin(), like.Palette.end(), colour);
        EXPECT_NE(index, like.Palette.end()) << (*p)[1];
        // Kept in a variable because the iterator below refers to the string's characters for the
        // whole loop.
        const std::string d = (*p)[2];
        for (std::sregex_iterator r(d.begin(), d.end(), run); r != end; ++r) {
            const int x = std::stoi((*r)[1]), y = std::stoi((*r)[2]), width = std::stoi((*r)[3]);
            // The way back must be as long as the way out, or the path would not close as a
            // rectangle.
            EXPECT_EQ(width, std::stoi((*r)[4]));
            for (int i = 0; i < width; ++i) {
                // at() throws if a run reaches past the last pixel.
                pixels.at(y * like.Size + x + i) =
                    static_cast<std::uint8_t>(index - like.Palette.begin());
            }
        }
    }
    return pixels;
}

std::uint8_t At(const IconPicture& picture, int x, int y) {
    return picture.Pixels[y * picture.Size + x];
}

TEST(IconDrawing, SvgJoinsEachRowsRunsOfAColourAndLeavesOutUnusedColours) {
    // Index 3 is in the palette but in no pixel, so no path has its colour. The two 1s of the
    // first row become one run of width 2, while the last row's stay apart because a 0 lies
    // between them.
    const IconPicture picture{3,
                              {1, 1, 0, //
                               0, 2, 2, //
                               1, 0, 1},
                              {{0, 0, 0}, {255, 255, 255}, {255, 85, 85}, {0, 0, 170}}};
    EXPECT_EQ(SvgOf(picture),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3\" height=\"3\" "
              "viewBox=\"0 0 3 3\" shape-rendering=\"crispEdges\">\n"
              "<path fill=\"#000000\" d=\"M2 0h1v1h-1zM0 1h1v1h-1zM1 2h1v1h-1z\"/>\n"
              "<path fill=\"#ffffff\" d=\"M0 0h2v1h-2zM0 2h1v1h-1zM2 2h1v1h-1z\"/>\n"
              "<path fill=\"#ff5555\" d=\"M1 1h2v1h-2z\"/>\n"
              "</svg>\n");
}

TEST(IconDrawing, SvgOfTheIconPaintsEveryPixelInItsColour) {
    const IconPicture icon = DrawIcon(64);
    EXPECT_EQ(Painted(SvgOf(icon), icon), icon.Pixels);
}

TEST(IconDrawing, EnlargedRepeatsEachPixelAsASquare) {
    // The palette's colours do not matter here; it has five entries so that the indexes 1 to 4
    // exist.
    const IconPicture picture{2, {1, 2, 3, 4}, {{}, {}, {}, {}, {}}};
    const IconPicture large = Enlarged(picture, 2);
    EXPECT_EQ(large.Size, 4);
    EXPECT_EQ(large.Pixels, (std::vector<std::uint8_t>{1, 1, 2, 2, //
                                                       1, 1, 2, 2, //
                                                       3, 3, 4, 4, //
                                                       3, 3, 4, 4}));
    EXPECT_EQ(large.Palette.size(), picture.Palette.size());
}

// x^2 - y^2 = 1 around the origin: a frame, the asymptotes from corner to corner, and both
// branches through the middle rows, the same in the left-right mirror, at every drawn size.
TEST(IconDrawing, HyperbolaAndAsymptotesFillTheFrameAtEveryDrawnSize) {
    for (int size : {16, 22, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        const IconPicture icon = DrawIcon(size);
        ASSERT_EQ(icon.Pixels.size(), static_cast<std::size_t>(size * size));
        ASSERT_EQ(icon.Palette.size(), 16u);
        const int last = size - 1;
        for (int y = 0; y < size; ++y) {
            int curve = 0;
            for (int x = 0; x < size; ++x) {
                const std::uint8_t pixel = At(icon, x, y);
                const bool border = x == 0 || y == 0 || x == last || y == last;
                EXPECT_EQ(pixel == FRAME, border) << x << ", " << y;
                EXPECT_TRUE(pixel == BACKGROUND || pixel == FRAME || pixel == ASYMPTOTE ||
                            pixel == CURVE)
                    << int{pixel} << " at " << x << ", " << y;
                EXPECT_EQ(pixel, At(icon, last - x, y)) << x << ", " << y;
                curve += pixel == CURVE;
            }
            // Only the middle rows must hold the curve, rows 4 to 11 at size 16, with at least one
            // pixel for each of the two branches.
            if (y >= size / 4 && y <= last - size / 4) {
                EXPECT_GE(curve, 2) << "row " << y;
            }
        }
        // The frame takes the outermost pixels, so the asymptotes end one pixel further in: at 1
        // and 14 for size 16.
        for (int corner : {1, last - 1}) {
            EXPECT_EQ(At(icon, corner, 1), ASYMPTOTE);
            EXPECT_EQ(At(icon, corner, last - 1), ASYMPTOTE);
        }
    }
}

} // namespace
