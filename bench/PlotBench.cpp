#include "DrawingFloor.h"
#include "hosts/common/ScreenImage.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Png.h"
#include "plot/CurveTracing.h"
#include "plot/DrawingScreen.h"
#include "plot/PlotFrame.h"
#include "state/Program.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A VGA 640x480 machine with the mode's colours, text scales and ASPECT 1.
struct Bench {
    Bench() : host({}, std::filesystem::temp_directory_path()), pc(host, MachineSettings{}), p(pc) {
        pc.Gfx.InstallDriver(LinkedDriver::EgaVga);
        pc.Gfx.InstallFont(LinkedFont::Trip);
        int driver = 9, mode = 2;
        pc.Gfx.InitGraph(driver, mode);
        p.Config.Driver = p.Config.DetectedAdapter = 9;
        p.Config.Mode = 2;
        p.Config.TextScaleX = 64;
        p.Config.TextScaleY = 48;
        p.Config.ASPECT = 1;
        p.Config.AsymptoteColour = 12;
        p.Config.FrameColour = 11;
        p.Config.AxesOverlayColour = 14;
        p.Config.MainColour = 15;
        SetUpPlotFrame(p);
    }
    // Spreads six coefficients over the symmetric 3x3 matrix, row by row. The mixed ones stand
    // twice, so the curve is a11 x² + 2 a12 xy + a22 y² + 2 a13 x + 2 a23 y + a33 = 0.
    void Conic(double a11, double a12, double a22, double a13, double a23, double a33) {
        p.Matrix = {a11, a12, a13, a12, a22, a23, a13, a23, a33};
    }
    // The order of these members matters: pc is built on host and p on pc, and they are destroyed
    // in reverse.
    HeadlessHost host;
    Machine pc;
    Program p;
};

void BM_SetUpPlotFrame(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        SetUpPlotFrame(b.p);
    }
}
BENCHMARK(BM_SetUpPlotFrame)->Unit(benchmark::kMicrosecond);

void BM_TraceEllipse(benchmark::State& state) {
    Bench b;
    // x² + 4y² = 16, an ellipse with half-axes 4 and 2.
    b.Conic(1, 0, 4, 0, 0, -16);
    for (auto _ : state) {
        TraceQuadratic(b.p);
    }
}
BENCHMARK(BM_TraceEllipse)->Unit(benchmark::kMicrosecond);

void BM_TraceHyperbola(benchmark::State& state) {
    Bench b;
    // x² - y² = 1, with a y² term as in the ellipse, so it is traced by TraceQuadratic too.
    b.Conic(1, 0, -1, 0, 0, -1);
    for (auto _ : state) {
        TraceQuadratic(b.p);
    }
}
BENCHMARK(BM_TraceHyperbola)->Unit(benchmark::kMicrosecond);

// The start-up conic: the sweep split at its vertical asymptote.
void BM_TraceStartUpHyperbola(benchmark::State& state) {
    Bench b;
    // x² + 2xy + 3x + 4y = 0. With a22 = 0 it is linear in y: y = -(x² + 3x) / (2x + 4), which has
    // its pole at x = -2.
    b.Conic(1, 1, 0, 1.5, 2, 0);
    // These follow from the matrix and change with it: DetA33 is 1·0 - 1·1 = -1, the full
    // determinant is -4 + 3 + 3 = 2, and the slanted asymptote y = -0.5x - 0.5 is stored as -0.5x
    // - y - 0.5 = 0.
    b.p.Analysis.DetA33 = -1;
    b.p.Analysis.MatrixDet = 2;
    b.p.Analysis.CentreX = -2;
    b.p.Analysis.AsymptoteLine1 = {-0.5, -1, -0.5};
    for (auto _ : state) {
        TraceLinear(b.p);
    }
}
BENCHMARK(BM_TraceStartUpHyperbola)->Unit(benchmark::kMicrosecond);

// The start-up hyperbola, with its command list shown.
void StartUpHyperbola(Bench& b) {
    b.Conic(1, 1, 0, 1.5, 2, 0);
    b.p.Analysis.DetA33 = -1;
    b.p.Analysis.MatrixDet = 2;
    b.p.Analysis.CentreX = -2;
    b.p.Analysis.AsymptoteLine1 = {-0.5, -1, -0.5};
    b.p.Analysis.HasAsymptotes = true;
}

void DrawWhole(Bench& b) {
    SetUpPlotFrame(b.p);
    TraceConic(b.p);
    DrawCommandBar(b.p);
}

// One whole drawing: the frame with its legend, the trace and the command list.
void BM_WholeDrawingStartUpHyperbola(benchmark::State& state) {
    Bench b;
    StartUpHyperbola(b);
    for (auto _ : state) {
        DrawWhole(b);
    }
}
BENCHMARK(BM_WholeDrawingStartUpHyperbola)->Unit(benchmark::kMicrosecond);

// Its floor: the same screen cleared, framed and swept by a plain C loop.
void BM_DrawingFloor(benchmark::State& state) {
    std::vector<unsigned char> pixels(640 * 480);
    for (auto _ : state) {
        DrawingFloor(pixels.data(), 640, 480);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawingFloor)->Unit(benchmark::kMicrosecond);

// The same drawing as the first of a fresh device, whose font has prepared no glyph yet.
void BM_FirstWholeDrawingStartUpHyperbola(benchmark::State& state) {
    std::optional<Bench> b;
    for (auto _ : state) {
        state.PauseTiming();
        // Destroys the previous Bench and builds a new one while the clock is stopped, so only
        // DrawWhole is timed.
        b.emplace();
        StartUpHyperbola(*b);
        state.ResumeTiming();
        DrawWhole(*b);
    }
}
BENCHMARK(BM_FirstWholeDrawingStartUpHyperbola)->Unit(benchmark::kMicrosecond);

std::filesystem::path OutputFile(const char* name) {
    // The process id keeps two benchmark processes running at once from writing to the same file.
    return std::filesystem::temp_directory_path() /
           ("travesi-bench-" + std::to_string(getpid()) + "-" + name);
}

// Encoding that drawing as a dump (indexed) and as a screenshot or printed screen (RGB).
void BM_IndexedPngOfDrawing(benchmark::State& state) {
    Bench b;
    StartUpHyperbola(b);
    DrawWhole(b);
    const Graphics& g = b.pc.Gfx;
    const auto file = OutputFile("indexed.png");
    for (auto _ : state) {
        WriteIndexedPng(file, g.Width(), g.Height(), g.Framebuffer(), g.Palette());
    }
    // Each pass writes to the same path, so the size is read once after the loop, before the file
    // is removed.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_IndexedPngOfDrawing)->Unit(benchmark::kMicrosecond);

void BM_RgbPngOfDrawing(benchmark::State& state) {
    Bench b;
    StartUpHyperbola(b);
    DrawWhole(b);
    const Graphics& g = b.pc.Gfx;
    // Converted to RGB before the loop, so the time covers writing the PNG but not the palette
    // lookup.
    const RgbImage image = RenderGraphics(g.Width(), g.Height(), g.Framebuffer(), g.Palette());
    const auto file = OutputFile("rgb.png");
    for (auto _ : state) {
        WriteRgbPng(file, image.Width, image.Height, image.Pixels);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_RgbPngOfDrawing)->Unit(benchmark::kMicrosecond);

void BM_DrawCommandBar(benchmark::State& state) {
    Bench b;
    // Sets both flags, where StartUpHyperbola sets only HasAsymptotes.
    b.p.Analysis.HasAxes = b.p.Analysis.HasAsymptotes = true;
    for (auto _ : state) {
        DrawCommandBar(b.p);
    }
}
BENCHMARK(BM_DrawCommandBar)->Unit(benchmark::kMicrosecond);

} // namespace
