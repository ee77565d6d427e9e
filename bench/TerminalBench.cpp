// The work of one full redraw of the drawing screen as terminal symbols, texts apart.

#include <benchmark/benchmark.h>

#ifdef TRAVESI_HAS_TERMINAL
#include "hosts/terminal/TerminalPicture.h"
#include "hosts/terminal/TerminalTexts.h"
#include "platform/Graphics.h"

#include <string>

namespace {

// A 640x480 drawing screen: the legend and the command list in the stroked font, the frame,
// the axes and a curve.
Graphics DrawingScreen() {
    Graphics g(9);
    g.InstallDriver(LinkedDriver::EgaVga);
    g.InstallFont(LinkedFont::Trip);
    int driver = 9, mode = 2;
    g.InitGraph(driver, mode);
    g.SelectFont(1, 0, 1);
    g.ScaleFont(64, 96, 48, 60);
    const int th = g.TextHeightOf("A");
    int row = 0;
    for (const char* text : {"ascisse", "da -5", "a 5", "", "ordinate", "da -5", "a 5", "", "",
                             "1=CANCELLA", "2=SAVE", "3=STAMPA", "4=ASSI", "5=ASINTOTI"}) {
        g.DrawText(0, row++ * th, text);
    }
    g.SetDrawColour(11);
    g.DrawRect(159, 0, 639, 479);
    g.SetDrawColour(15);
    g.DrawLine(160, 240, 638, 240);
    g.DrawLine(400, 1, 400, 478);
    for (int x = 161; x < 638; ++x) {
        g.PlotPixel(x, 240 - (x - 400) * (x - 400) / 240, 14);
    }
    return g;
}

void BM_SymbolsRedrawVga(benchmark::State& state) {
    const Graphics g = DrawingScreen();
    const IndexedPicture picture{g.Width(), g.Height(), g.Framebuffer(), g.Palette()};
    for (auto _ : state) {
        const std::vector<std::uint8_t> plain = WithoutTextInk(picture, g.DrawnTexts());
        benchmark::DoNotOptimize(
            SymbolPicture({picture.Width, picture.Height, plain, picture.Palette}, 67, 25,
                          SymbolColours::Indexed240));
        benchmark::DoNotOptimize(TextCells(g.DrawnTexts(), g.Width(), g.Height(), 67, 25));
    }
}
BENCHMARK(BM_SymbolsRedrawVga)->Unit(benchmark::kMicrosecond);

} // namespace
#endif
