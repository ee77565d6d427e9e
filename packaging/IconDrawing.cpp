#include "packaging/IconDrawing.h"

#include "conic/ConicAnalysis.h"
#include "gfxconfig/GraphicsSetup.h"
#include "hosts/headless/HeadlessHost.h"
#include "plot/CurveTracing.h"
#include "plot/OverlayLines.h"
#include "plot/PlotFrame.h"
#include "state/Program.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

// The hyperbola x^2 - y^2 = 1 around its centre, the origin: both branches and the
// asymptotes' crossing show.
constexpr ConicMatrix HYPERBOLA{1, 0, 0, 0, -1, 0, 0, 0, -1};
// Half the side of the plotted square. The vertices lie at x = -1 and 1, and at x = 2.5 the curve
// is at y = 2.29, so the branches leave through the sides, just short of the corners.
constexpr double REGION_RADIUS = 2.5;

// The buffer holds exactly "#", six digits and the terminator, so each channel must stay within
// 255.
std::string HexColour(const Rgb& colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.R, colour.G, colour.B);
    return text;
}

} // namespace

IconPicture DrawIcon(int size) {
    HeadlessHost host({}, std::filesystem::temp_directory_path());
    Machine pc(host, MachineSettings{});
    Program p(pc);
    InstallGraphics(p);
    GraphicsStartUp(p);
    Graphics& g = pc.Gfx;

    p.Matrix = HYPERBOLA;
    p.Analysis = AnalyseMatrix(p.Matrix);
    const PlanePoint centre = *p.Analysis.Centre();
    p.Region = PlotRegion{centre.X,
                          centre.Y,
                          REGION_RADIUS,
                          centre.X - REGION_RADIUS,
                          centre.X + REGION_RADIUS,
                          centre.Y - REGION_RADIUS,
                          centre.Y + REGION_RADIUS};

    PlotFrame& f = p.Frame;
    f.AreaLeft = 1;
    f.AreaTop = 1;
    f.AreaRight = size - 2;
    f.AreaBottom = size - 2;
    f.AreaWidth = static_cast<std::int16_t>(size - 2);
    f.AreaHeight = f.AreaWidth;
    f.LastColumn = static_cast<std::int16_t>(f.AreaWidth - 1);
    f.LastRow = f.LastColumn;
    f.UnitsPerPixelX = 2 * REGION_RADIUS / f.LastColumn;
    f.UnitsPerPixelY = f.UnitsPerPixelX;

    g.SetDrawColour(p.Config.FrameColour);
    g.DrawRect(0, 0, size - 1, size - 1);
    DrawWindowLine(p, p.Analysis.AsymptoteLine1, p.Config.AsymptoteColour);
    DrawWindowLine(p, p.Analysis.AsymptoteLine2, p.Config.AsymptoteColour);
    SetViewToArea(p);
    TraceConic(p);

    IconPicture picture{size, {}, {g.Palette().begin(), g.Palette().end()}};
    const auto screen = g.Framebuffer();
    for (int y = 0; y < size; ++y) {
        const auto row = screen.subspan(static_cast<std::size_t>(y) * g.Width(), size);
        picture.Pixels.insert(picture.Pixels.end(), row.begin(), row.end());
    }
    return picture;
}

IconPicture Enlarged(const IconPicture& picture, int factor) {
    IconPicture large{picture.Size * factor, {}, picture.Palette};
    large.Pixels.reserve(static_cast<std::size_t>(large.Size) * large.Size);
    for (int y = 0; y < large.Size; ++y) {
        for (int x = 0; x < large.Size; ++x) {
            // Integer division repeats each source pixel: at factor 2, columns 126 and 127 both
            // read column 63.
            large.Pixels.push_back(picture.Pixels[(y / factor) * picture.Size + x / factor]);
        }
    }
    return large;
}

std::string SvgOf(const IconPicture& picture) {
    const int size = picture.Size;
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size
        << "\" viewBox=\"0 0 " << size << ' ' << size << "\" shape-rendering=\"crispEdges\">\n";
    // Goes over the whole picture once per palette entry; an entry that no pixel uses gets no
    // path.
    for (std::size_t colour = 0; colour < picture.Palette.size(); ++colour) {
        std::ostringstream path;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size;) {
                const auto at = [&](int column) { return picture.Pixels[y * size + column]; };
                if (at(x) != colour) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < size && at(x) == colour) {
                    ++x;
                }
                // Four pixels from column 3 of row 5 give "M3 5h4v1h-4z".
                path << 'M' << start << ' ' << y << 'h' << x - start << "v1h-" << x - start << 'z';
            }
        }
        if (!path.str().empty()) {
            svg << "<path fill=\"" << HexColour(picture.Palette[colour]) << "\" d=\"" << path.str()
                << "\"/>\n";
        }
    }
    svg << "</svg>\n";
    return svg.str();
}
