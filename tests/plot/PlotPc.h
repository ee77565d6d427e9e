#pragma once

#include "hosts/headless/HeadlessHost.h"
#include "state/Program.h"
#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

// A host that serves a key script and keeps a copy of the graphics screen at every key read.
class RecordingHost : public Host {
public:
    RecordingHost(std::string_view script, const std::filesystem::path& folder);
    std::uint8_t ReadChar(const Display& display) override;
    bool KeyWaiting(const Display& display) override;

    std::vector<std::vector<std::uint8_t>> Screens;

private:
    HeadlessHost inner_;
};

struct TestConic {
    ConicMatrix Matrix;
    AnalysisResults Analysis;
};

// A Program on a headless PC in graphics mode, VGA 640x480 unless told, with the colours,
// text scales and ASPECT of that mode; drive C: and the dumps are in Folder.
struct PlotPc {
    explicit PlotPc(std::string_view script = "", int adapter = VGA, int mode = 2);

    TempDir Folder;
    RecordingHost Host;
    Machine Pc;
    Program P;

    void Load(const TestConic& conic);
    // Colour index on the screen, and in window coordinates of the drawing area.
    std::uint8_t At(int x, int y) const;
    std::uint8_t AreaAt(int column, int row) const;
    std::vector<std::uint8_t> Screen() const;
};

// Window coordinates whose pixels differ between two screens of the same mode.
struct AreaPixel {
    int Column, Row;
    bool operator==(const AreaPixel&) const = default;
};
std::vector<AreaPixel> ChangedInArea(const PlotFrame& frame, int screenWidth,
                                     const std::vector<std::uint8_t>& before,
                                     const std::vector<std::uint8_t>& after);

// The changed pixels are those of the given lines, each line drawn across the whole window.
void ExpectLines(const std::vector<AreaPixel>& changed, const std::vector<LineCoeffs>& lines,
                 const PlotRegion& region, const PlotFrame& frame);

ConicMatrix Conic(double a11, double a12, double a22, double a13, double a23, double a33);

// Conics with the results the analysis gives them.
TestConic StartUpHyperbola(); // x^2 + 2xy + 3x + 4y = 0, asymptote x = -2
TestConic Circle();           // x^2 + y^2 = 4
TestConic Ellipse();          // x^2 + 4y^2 = 16
TestConic EmptyEllipse();     // x^2 + y^2 + 1 = 0
TestConic Hyperbola();        // x^2 - y^2 = 1
TestConic ShiftedParabola();  // y = (x - 1)^2, axis x = 1
TestConic Point(double x, double y);
TestConic ParallelLines();     // x^2 = 1
TestConic ImaginaryLines();    // y^2 + 1 = 0, with the lines an earlier conic left
TestConic IntersectingLines(); // x^2 - y^2 = 0
