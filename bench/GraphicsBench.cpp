/*
 * Times the graphics device alone, with no plotting code above it: a complete redraw, a
 * full-screen capture and a full-screen show. StartedDevice hands over a device already in its
 * graphics mode, and random data and image buffers are prepared before the timed loop. Inside the
 * loop, state set on the device carries over from one pass to the next.
 */
#include "platform/Graphics.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

Graphics StartedDevice(int driver, int mode) {
    Graphics g(9);
    g.InstallDriver(LinkedDriver::Cga);
    g.InstallDriver(LinkedDriver::EgaVga);
    g.InstallFont(LinkedFont::Trip);
    g.InitGraph(driver, mode);
    return g;
}

struct Segment {
    int X1, Y1, X2, Y2;
};

// The device work of one whole drawing at 640x480: enter the mode, frame the plot
// area, join 500 short curve segments, then four full-width overlay lines in XOR.
void BM_WholeDrawingVga(benchmark::State& state) {
    Graphics g = StartedDevice(9, 2);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> x(160, 630), y(10, 470), step(-3, 3);
    std::vector<Segment> segments;
    // A segment can leave the view set below: y1 = 470 with step 3 ends at 473, which is 464 in a
    // view whose last row is 462.
    for (int i = 0; i < 500; ++i) {
        const int x1 = x(random), y1 = y(random);
        segments.push_back({x1, y1, x1 + 1, y1 + step(random)});
    }
    for (auto _ : state) {
        g.EnterGraphMode(2);
        g.SetDrawColour(11);
        // Drawn before SetView because these are screen coordinates, one pixel outside the view on
        // each side.
        g.DrawRect(158, 8, 632, 472);
        g.SetView(159, 9, 631, 471, true);
        g.SetDrawColour(15);
        for (const Segment& s : segments) {
            g.DrawLine(s.X1 - 159, s.Y1 - 9, s.X2 - 159, s.Y2 - 9);
        }
        g.SetXorMode(true);
        g.SetDrawColour(14);
        for (int i = 0; i < 4; ++i) {
            // The view's columns run from 0 to 472, so both ends lie one pixel outside it.
            g.DrawLine(-1, 40 + 100 * i, 473, 400 - 90 * i);
        }
        g.SetXorMode(false);
        benchmark::DoNotOptimize(g.Framebuffer().data());
    }
}
BENCHMARK(BM_WholeDrawingVga)->Unit(benchmark::kMicrosecond);

void BM_WholeScreenCaptureEga(benchmark::State& state) {
    Graphics g = StartedDevice(9, 0);
    for (int i = 0; i < 200; ++i) {
        g.SetDrawColour(i % 16);
        g.DrawLine(0, i, g.MaxX(), g.MaxY() - i);
    }
    std::vector<std::uint8_t> image(g.ImageBytes(0, 0, g.MaxX(), g.MaxY()));
    for (auto _ : state) {
        g.CaptureImage(0, 0, g.MaxX(), g.MaxY(), image);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_WholeScreenCaptureEga)->Unit(benchmark::kMicrosecond);

void BM_WholeScreenShowEga(benchmark::State& state) {
    Graphics g = StartedDevice(9, 0);
    std::vector<std::uint8_t> image(g.ImageBytes(0, 0, g.MaxX(), g.MaxY()));
    // Nothing is drawn after InitGraph, so the loop shows the untouched start screen.
    g.CaptureImage(0, 0, g.MaxX(), g.MaxY(), image);
    for (auto _ : state) {
        g.ShowImage(0, 0, image);
        benchmark::DoNotOptimize(g.Framebuffer().data());
    }
}
BENCHMARK(BM_WholeScreenShowEga)->Unit(benchmark::kMicrosecond);

} // namespace
