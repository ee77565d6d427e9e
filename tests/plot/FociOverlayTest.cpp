#include "plot/FociOverlay.h"

#include "PlotPc.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// The default window -5..5 in a 101 x 101 area: ten pixels per unit, the origin at (50, 50).
PlotFrame TenPixelsPerUnit() {
    PlotFrame f;
    f.AreaWidth = f.AreaHeight = 101;
    f.LastColumn = f.LastRow = 100;
    f.UnitsPerPixelX = f.UnitsPerPixelY = 0.1;
    return f;
}

using PixelSet = std::set<Pixel>;

// Arms of three pixels each way from the centre, less whatever falls outside 0..100. A whole cross
// has 13 pixels; Cross(100, 50) keeps 10, four on its row and seven on its column, with the centre
// shared.
PixelSet Cross(std::int64_t x, std::int64_t y) {
    PixelSet cross;
    for (std::int64_t d = -3; d <= 3; ++d) {
        for (const Pixel& pixel : {Pixel{x + d, y}, Pixel{x, y + d}}) {
            if (pixel.X >= 0 && pixel.X <= 100 && pixel.Y >= 0 && pixel.Y <= 100) {
                cross.insert(pixel);
            }
        }
    }
    return cross;
}

PixelSet Column(std::int64_t x) {
    PixelSet column;
    for (std::int64_t y = 0; y <= 100; ++y) {
        column.insert({x, y});
    }
    return column;
}

PixelSet Union(std::initializer_list<PixelSet> sets) {
    PixelSet all;
    for (const PixelSet& set : sets) {
        all.insert(set.begin(), set.end());
    }
    return all;
}

struct OverlayCase {
    const char* Equation;
    // The x and y terms are passed as half their coefficients: y^2 - 4x = 0 has -2 in the fourth
    // place.
    ConicMatrix Matrix;
    PixelSet Expected;
};

TEST(FociOverlayPixels, CrossesAtTheFociInsideAndTheDirectricesEachPixelOnce) {
    const OverlayCase cases[] = {
        // Focus (1, 0), directrix x = -1.
        {"y^2 = 4x", Conic(0, 0, 1, -2, 0, 0), Union({Cross(60, 50), Column(40)})},
        // Focus (0.1, 0) and directrix x = -0.1 two pixels apart: the cross meets the line.
        {"y^2 = 0.4x", Conic(0, 0, 1, -0.2, 0, 0), Union({Cross(51, 50), Column(49)})},
        {"x^2 + y^2 = 4", Conic(1, 0, 1, 0, 0, -4), Cross(50, 50)},
        // Foci (+-5, 0) on the edges, cut there; directrices x = +-5.2 beyond the window.
        {"x^2 + 26y^2 = 26", Conic(1, 0, 26, 0, 0, -26), Union({Cross(100, 50), Cross(0, 50)})},
        // Foci (+-6, 0) and directrices x = +-37/6 all outside.
        {"x^2 + 37y^2 = 37", Conic(1, 0, 37, 0, 0, -37), {}},
        // Foci (0, +-2.5), directrices y = +-1.6 (rows 34 and 66).
        {"16x^2 - 9y^2 + 36 = 0", Conic(16, 0, -9, 0, 0, 36),
         [] {
             PixelSet rows = Union({Cross(50, 25), Cross(50, 75)});
             for (std::int64_t x = 0; x <= 100; ++x) {
                 rows.insert({x, 34});
                 rows.insert({x, 66});
             }
             return rows;
         }()},
        {"x^2 - y^2 = 0, no foci", Conic(1, 0, -1, 0, 0, 0), {}},
    };
    for (const OverlayCase& c : cases) {
        const std::vector<Pixel> pixels =
            FociOverlayPixels(AnalyseMatrix(c.Matrix), PlotRegion{}, TenPixelsPerUnit());
        EXPECT_TRUE(std::adjacent_find(pixels.begin(), pixels.end()) == pixels.end())
            << c.Equation << ": a pixel twice";
        EXPECT_EQ(PixelSet(pixels.begin(), pixels.end()), c.Expected) << c.Equation;
    }
}

// The highest colour number decides: 15 gives 10, 3 gives 2, and 1 gives 1, the one colour there
// besides 0.
TEST(FociOverlayColour, GreenOnSixteenColoursElseTheBrightestThereIs) {
    const std::pair<int, int> cases[] = {{15, 10}, {3, 2}, {1, 1}};
    for (const auto& [maxColour, colour] : cases) {
        EXPECT_EQ(FociOverlayColour(maxColour), colour) << maxColour;
    }
}

} // namespace
