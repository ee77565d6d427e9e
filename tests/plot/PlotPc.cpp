#include "PlotPc.h"

#include "gfxconfig/GraphicsSetup.h"
#include "support/Session.h"
#include "support/TestPc.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

AnalysisResults Results(ConicKind kind, double det, double detA33, double cx, double cy) {
    AnalysisResults a;
    a.Kind = kind;
    a.MatrixDet = det;
    a.DetA33 = detA33;
    a.CentreX = cx;
    a.CentreY = cy;
    return a;
}

} // namespace

RecordingHost::RecordingHost(std::string_view script, const std::filesystem::path& folder)
    : inner_(ParsedKeyScript(script), folder) {}

// The copy is taken before the key is asked for, so it shows what the user would see while
// answering, even if inner_ has no key left to give. KeyWaiting keeps no copy, so polling adds
// nothing to Screens.
std::uint8_t RecordingHost::ReadChar(const Display& display) {
    const auto pixels = display.Gfx.Framebuffer();
    Screens.emplace_back(pixels.begin(), pixels.end());
    return inner_.ReadChar(display);
}

bool RecordingHost::KeyWaiting(const Display& display) {
    return inner_.KeyWaiting(display);
}

// Members are built in the order the header declares them: Folder must come first because the host
// and drive C: take its path, then Host, Pc and P, each built from the one before.
PlotPc::PlotPc(std::string_view script, int adapter, int mode)
    : Host(script, Folder), Pc(Host, Settings(adapter, Folder)), P(Pc) {
    InstallGraphics(P);
    GraphicsStartUp(P);
    // Start-up has already put a mode in Config, so the switch is made only for a test that wants
    // another.
    if (mode != P.Config.Mode) {
        SelectMode(P, mode);
    }
}

void PlotPc::Load(const TestConic& conic) {
    P.Matrix = conic.Matrix;
    P.Analysis = conic.Analysis;
}

// The framebuffer holds one byte per pixel, row after row: on a screen 640 wide, (3, 2) is index 2
// * 640 + 3 = 1283. Nothing checks x and y, so they must lie on the screen.
std::uint8_t PlotPc::At(int x, int y) const {
    return Pc.Gfx
        .Framebuffer()[static_cast<std::size_t>(y) * Pc.Gfx.Width() + static_cast<std::size_t>(x)];
}

std::uint8_t PlotPc::AreaAt(int column, int row) const {
    return At(P.Frame.AreaLeft + column, P.Frame.AreaTop + row);
}

std::vector<std::uint8_t> PlotPc::Screen() const {
    const auto pixels = Pc.Gfx.Framebuffer();
    return {pixels.begin(), pixels.end()};
}

// Both copies must be of screens screenWidth wide that contain the whole area. LastRow and
// LastColumn are inclusive, and a change outside the area goes unreported.
std::vector<AreaPixel> ChangedInArea(const PlotFrame& f, int screenWidth,
                                     const std::vector<std::uint8_t>& before,
                                     const std::vector<std::uint8_t>& after) {
    std::vector<AreaPixel> changed;
    for (int row = 0; row <= f.LastRow; ++row) {
        for (int column = 0; column <= f.LastColumn; ++column) {
            const auto i = static_cast<std::size_t>(f.AreaTop + row) * screenWidth +
                           static_cast<std::size_t>(f.AreaLeft + column);
            if (before[i] != after[i]) {
                changed.push_back({column, row});
            }
        }
    }
    return changed;
}

namespace {

// The row is turned round because rows grow downwards and y upwards: row LastRow is YMin. The
// distance to the line, |ax + by + c| / hypot(a, b), may be up to one pixel width. a and b must
// not both be 0.
bool NearLine(const AreaPixel& px, const LineCoeffs& l, const PlotRegion& r, const PlotFrame& f) {
    const double x = r.XMin + px.Column * f.UnitsPerPixelX;
    const double y = r.YMin + (f.LastRow - px.Row) * f.UnitsPerPixelY;
    return std::fabs(l.a * x + l.b * y + l.c) / std::hypot(l.a, l.b) <= f.UnitsPerPixelX;
}

} // namespace

void ExpectLines(const std::vector<AreaPixel>& changed, const std::vector<LineCoeffs>& lines,
                 const PlotRegion& r, const PlotFrame& f) {
    // First direction: no pixel may lie off all the lines. An empty list passes here and is caught
    // by the second loop.
    for (const AreaPixel& px : changed) {
        bool onOne = false;
        for (const LineCoeffs& l : lines) {
            onOne |= NearLine(px, l, r, f);
        }
        EXPECT_TRUE(onOne) << px.Column << "," << px.Row;
    }
    for (const LineCoeffs& l : lines) {
        int near = 0;
        for (const AreaPixel& px : changed) {
            near += NearLine(px, l, r, f);
        }
        // Second direction: a line crossing from top to bottom touches each of the LastRow + 1
        // rows, so with LastRow 99 at least 95 pixels must be near it. A pixel by a crossing
        // counts for both lines.
        EXPECT_GT(near, f.LastRow - 5) << l.a << " " << l.b << " " << l.c;
    }
}

// The arguments put the second-degree terms first, while the matrix is filled by rows. Mixed and
// linear terms go in halved: 3x means a13 = 1.5.
ConicMatrix Conic(double a11, double a12, double a22, double a13, double a23, double a33) {
    return {a11, a12, a13, a12, a22, a23, a13, a23, a33};
}

TestConic StartUpHyperbola() {
    TestConic c{Conic(1, 1, 0, 1.5, 2, 0), Results(ConicKind::Hyperbola, 2, -1, -2, 0.5)};
    c.Analysis.AsymptoteLine1 = {-0.5, -1, -0.5};
    c.Analysis.AsymptoteLine2 = {1, 0, 2};
    c.Analysis.HasAxes = c.Analysis.HasAsymptotes = true;
    return c;
}

TestConic Circle() {
    return {Conic(1, 0, 1, 0, 0, -4), Results(ConicKind::Circle, -4, 1, 0, 0)};
}

TestConic Ellipse() {
    TestConic c{Conic(1, 0, 4, 0, 0, -16), Results(ConicKind::Ellipse, -64, 4, 0, 0)};
    c.Analysis.AxisLine1 = {0, 1, 0};
    c.Analysis.AxisLine2 = {1, 0, 0};
    c.Analysis.HasAxes = true;
    return c;
}

TestConic EmptyEllipse() {
    return {Conic(1, 0, 1, 0, 0, 1), Results(ConicKind::EmptySet, 1, 1, 0, 0)};
}

TestConic Hyperbola() {
    TestConic c{Conic(1, 0, -1, 0, 0, -1), Results(ConicKind::Hyperbola, 1, -1, 0, 0)};
    c.Analysis.AxisLine1 = {0, 1, 0};
    c.Analysis.AxisLine2 = {1, 0, 0};
    c.Analysis.AsymptoteLine1 = {1, -1, 0};
    c.Analysis.AsymptoteLine2 = {-1, -1, 0};
    c.Analysis.HasAxes = c.Analysis.HasAsymptotes = true;
    return c;
}

TestConic ShiftedParabola() {
    TestConic c{Conic(1, 0, 0, -1, -0.5, 1), Results(ConicKind::Parabola, -0.25, 0, 0, 0)};
    c.Analysis.AxisLine1 = c.Analysis.AxisLine2 = {1, 0, -1};
    c.Analysis.HasAxes = true;
    return c;
}

TestConic Point(double x, double y) {
    return {Conic(1, 0, 1, -x, -y, x * x + y * y), Results(ConicKind::Point, 0, 1, x, y)};
}

TestConic ParallelLines() {
    TestConic c{Conic(1, 0, 0, 0, 0, -1), Results(ConicKind::ParallelLines, 0, 0, 0, 0)};
    c.Analysis.AxisLine1 = {1, 0, -1};
    c.Analysis.AxisLine2 = {1, 0, 1};
    return c;
}

TestConic ImaginaryLines() {
    TestConic c{Conic(0, 0, 1, 0, 0, 1), Results(ConicKind::EmptySet, 0, 0, 0, 0)};
    c.Analysis.AxisLine1 = {1, 0, -1};
    c.Analysis.AxisLine2 = {1, 0, 1};
    return c;
}

TestConic IntersectingLines() {
    TestConic c{Conic(1, 0, -1, 0, 0, 0), Results(ConicKind::IntersectingLines, 0, -1, 0, 0)};
    c.Analysis.AsymptoteLine1 = {1, -1, 0};
    c.Analysis.AsymptoteLine2 = {-1, -1, 0};
    return c;
}
