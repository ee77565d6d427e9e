// A drawing of any conic in any region, mode, ASPECT and axes switch on a headless PC: the
// conic is analysed, the frame set up, the curve traced (stopped by Esc after some columns,
// when the input asks), lines and the overlays drawn. Nothing may change outside the
// drawing area, a line's visible part lies inside the window, and drawing the overlays a
// second time removes them.

#include "analysis/Classification.h"
#include "gfxconfig/GraphicsSetup.h"
#include "plot/CurveTracing.h"
#include "plot/FociOverlay.h"
#include "plot/OverlayLines.h"
#include "plot/PlotFrame.h"
#include "plot/RegionDialogs.h"
#include "state/Program.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Bytes taken from the front of the input; zeros once it is used up.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    // A real as the number entry can give one: 0, or 1e-10 to about 1e142 in magnitude;
    // small whole numbers, binary fractions and decimals of any size in between.
    double Real() {
        double value = 0;
        switch (Byte() % 4) {
        case 0:
            value = static_cast<std::int8_t>(Byte());
            break;
        case 1:
            value = static_cast<std::int16_t>(Byte() | Byte() << 8) / std::ldexp(1.0, Byte() % 16);
            break;
        case 2: {
            const auto mantissa = static_cast<std::int32_t>(
                Byte() | Byte() << 8 | Byte() << 16 | static_cast<std::uint32_t>(Byte()) << 24);
            value = mantissa * 1e-9 * std::pow(10.0, Byte() % 153 - 10);
            break;
        }
        default: {
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) {
                bits = bits << 8 | Byte();
            }
            std::memcpy(&value, &bits, sizeof value);
            if (!(std::fabs(value) <= 1e142)) {
                value = 0;
            }
        }
        }
        return std::fabs(value) < EPS_ZERO ? 0 : value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Every key read is an "x"; an Esc, when given, is seen by the poll after that many others.
class FuzzHost : public Host {
public:
    explicit FuzzHost(std::optional<int> pollsBeforeEsc) : pollsBeforeEsc_(pollsBeforeEsc) {}

    std::uint8_t ReadChar(const Display&) override {
        if (escWaiting_) {
            escWaiting_ = false;
            return 27;
        }
        return 'x';
    }

    bool KeyWaiting(const Display&) override {
        if (!pollsBeforeEsc_) {
            return escWaiting_;
        }
        if (*pollsBeforeEsc_ == 0) {
            pollsBeforeEsc_.reset();
            escWaiting_ = true;
        } else {
            --*pollsBeforeEsc_;
        }
        return escWaiting_;
    }

private:
    std::optional<int> pollsBeforeEsc_;
    bool escWaiting_ = false;
};

// CGA, MCGA, EGA, EGA mono, Hercules, VGA, 3270 PC: every linked driver and their modes.
constexpr std::array<int, 7> ADAPTERS{1, 2, 3, 5, 7, 9, 10};

std::vector<std::uint8_t> Screen(const Graphics& g) {
    const auto pixels = g.Framebuffer();
    return {pixels.begin(), pixels.end()};
}

// A check on every pixel: kept out of the coverage, whose comparisons would cost far more.
[[clang::no_sanitize("coverage")]] void
ExpectSameOutsideArea(const std::vector<std::uint8_t>& before,
                      const std::vector<std::uint8_t>& after, const Graphics& g,
                      const PlotFrame& f) {
    for (int y = 0; y < g.Height(); ++y) {
        for (int x = 0; x < g.Width(); ++x) {
            const bool inArea =
                x >= f.AreaLeft && x <= f.AreaRight && y >= f.AreaTop && y <= f.AreaBottom;
            const auto i = static_cast<std::size_t>(y) * static_cast<std::size_t>(g.Width()) +
                           static_cast<std::size_t>(x);
            if (!inArea && before[i] != after[i]) {
                std::fprintf(stderr, "pixel %d,%d outside the area %d,%d-%d,%d\n", x, y, f.AreaLeft,
                             f.AreaTop, f.AreaRight, f.AreaBottom);
                Fail("a drawing changed the screen outside the drawing area");
            }
        }
    }
}

void ExpectSegmentInWindow(const Program& p, const LineCoeffs& line) {
    const PlotFrame& f = p.Frame;
    if (const auto s = SegmentInWindow(line, p.Region, f)) {
        for (const auto& [x, y] : {std::pair{s->X1, s->Y1}, std::pair{s->X2, s->Y2}}) {
            if (x < 0 || x > f.LastColumn || y < 0 || y > f.LastRow) {
                std::fprintf(stderr, "line %.17g %.17g %.17g: end %d,%d outside 0..%d x 0..%d\n",
                             line.a, line.b, line.c, x, y, f.LastColumn, f.LastRow);
                Fail("a line's visible part runs outside the window");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    const int adapter = ADAPTERS[in.Byte() % ADAPTERS.size()];
    const std::uint8_t modeChoice = in.Byte();
    const std::uint8_t switches = in.Byte();
    std::optional<int> pollsBeforeEsc;
    if (switches & 1) {
        pollsBeforeEsc = in.Byte() | (in.Byte() & 3) << 8;
    }

    FuzzHost host(pollsBeforeEsc);
    MachineSettings settings;
    settings.Adapter = adapter;
    Machine pc(host, settings);
    Program p(pc);
    InstallGraphics(p);
    GraphicsStartUp(p);
    const int modes = p.Config.HiMode - p.Config.LoMode + 1;
    SelectMode(p, p.Config.LoMode + modeChoice % modes);
    if (switches & 2) {
        p.Config.ASPECT = in.Real();
        if (!(p.Config.ASPECT > 0)) {
            return 0;
        }
    }
    p.Config.DrawCartesianAxes = switches & 4;

    // The coefficients as the coefficient screen shows them: x^2, xy, y^2, x, y, 1.
    std::array<double, 6> k{};
    for (double& coefficient : k) {
        coefficient = in.Real();
    }
    p.Matrix = {k[0], k[1] / 2, k[3] / 2, k[1] / 2, k[2], k[4] / 2, k[3] / 2, k[4] / 2, k[5]};
    AnalyseConic(p);

    if (switches & 8) {
        p.Region.XMin = in.Real();
        p.Region.XMax = in.Real();
        p.Region.YMin = in.Real();
        p.Region.YMax = in.Real();
    } else {
        p.Region.CentreX = in.Real();
        p.Region.CentreY = in.Real();
        p.Region.Radius = in.Real();
        p.Region = NeighbourhoodWindow(p.Region);
    }
    // The dialogs give no other windows.
    if (!HasArea(p.Region)) {
        return 0;
    }
    const LineCoeffs line{in.Real(), in.Real(), in.Real()};
    const int lineColour = in.Byte();

    Graphics& g = pc.Gfx;
    SetUpPlotFrame(p);
    if (p.OverflowFlag) {
        return 0;
    }
    const PlotFrame& f = p.Frame;
    if (g.GetView() != ViewPort{f.AreaLeft, f.AreaTop, f.AreaRight, f.AreaBottom, true} ||
        f.AreaLeft < 1 || f.AreaRight > g.MaxX() - 1 || f.AreaLeft + f.LastColumn != f.AreaRight ||
        f.AreaTop + f.LastRow != f.AreaBottom) {
        Fail("the drawing area is not the viewport the frame left, inside the screen");
    }

    const auto framed = Screen(g);
    TraceConic(p);
    SetViewToArea(p);
    g.SetXorMode(switches & 16);
    DrawWindowLine(p, line, lineColour);
    g.SetXorMode(false);
    const auto drawn = Screen(g);
    ExpectSameOutsideArea(framed, drawn, g, f);

    ToggleConicAxes(p);
    ToggleAsymptotes(p);
    ToggleFoci(p);
    ExpectSameOutsideArea(framed, Screen(g), g, f);
    ToggleConicAxes(p);
    ToggleAsymptotes(p);
    ToggleFoci(p);
    if (Screen(g) != drawn) {
        Fail("the overlays drawn twice leave the screen changed");
    }

    const AnalysisResults& a = p.Analysis;
    for (const LineCoeffs& l :
         {line, a.AxisLine1, a.AxisLine2, a.AsymptoteLine1, a.AsymptoteLine2}) {
        ExpectSegmentInWindow(p, l);
    }
    return 0;
}
