#include "conic/ConicFigure.h"

#include "conic/CurvePaths.h"
#include "conic/ElementTexts.h"
#include "conic/NumberFormat.h"
#include "conic/TickUnits.h"
#include "platform/Png.h"

#include <algorithm>
#include <bit>
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Colour {
    double R, G, B;
};

constexpr Colour CURVE{0.09, 0.25, 0.62};
constexpr Colour CONIC_AXES{0.85, 0.42, 0.05};
constexpr Colour ASYMPTOTES{0.55, 0.18, 0.62};
constexpr Colour DIRECTRICES{0.10, 0.55, 0.30};
constexpr Colour FOCI{0.80, 0.08, 0.08};
constexpr Colour GRID{0.87, 0.87, 0.87};
constexpr Colour INK{0, 0, 0};
// The pages' lines and points, in the order of the options.
constexpr Colour LINE_FIGURES[] = {{0.05, 0.55, 0.55}, {0.80, 0.45, 0.0}, {0.45, 0.30, 0.75}};
// Windows wider than this many tick units are left without ticks.
constexpr int MOST_TICKS = 40;

// Line widths and texts grow with the figure, from the 800-point default; below three
// quarters of it the labels would be too small to read.
double ScaleOf(int width, int height) {
    return std::clamp(std::min(width, height) / 800.0, 0.75, 4.0);
}

struct Mapping {
    FigureWindow Window;
    FigureArea Area;
    double X(double x) const {
        return Area.Left + (x - Window.XMin) / (Window.XMax - Window.XMin) * Area.Width;
    }
    double Y(double y) const {
        return Area.Top + (Window.YMax - y) / (Window.YMax - Window.YMin) * Area.Height;
    }
    double UnitsPerPixel() const {
        return std::min((Window.XMax - Window.XMin) / Area.Width,
                        (Window.YMax - Window.YMin) / Area.Height);
    }
    // The window with `pixels` more on every side, so that strokes reach its edges.
    FigureWindow Widened(double pixels) const {
        const double dx = pixels * (Window.XMax - Window.XMin) / Area.Width;
        const double dy = pixels * (Window.YMax - Window.YMin) / Area.Height;
        return {Window.XMin - dx, Window.XMax + dx, Window.YMin - dy, Window.YMax + dy};
    }
};

// A point that is not finite has no place in the figure.
bool Finite(PlanePoint p) {
    return std::isfinite(p.X) && std::isfinite(p.Y);
}

void SetColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, c.R, c.G, c.B);
}

void StrokeLines(cairo_t* cr, const Mapping& map, const std::vector<LineCoeffs>& lines) {
    for (const LineCoeffs& line : lines) {
        if (const std::optional<WorldSegment> segment = ClipLine(line, map.Widened(4))) {
            cairo_move_to(cr, map.X(segment->From.X), map.Y(segment->From.Y));
            cairo_line_to(cr, map.X(segment->To.X), map.Y(segment->To.Y));
        }
    }
    cairo_stroke(cr);
}

void DashedLines(cairo_t* cr, const Mapping& map, double scale, Colour colour,
                 const std::vector<LineCoeffs>& lines) {
    const double dashes[] = {8 * scale, 5 * scale};
    cairo_save(cr);
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 1.2 * scale);
    SetColour(cr, colour);
    StrokeLines(cr, map, lines);
    cairo_restore(cr);
}

struct Ticks {
    double Unit = 0;
    long First = 0, Last = 0;
};

Ticks TicksOf(double min, double max) {
    const double unit = ChooseTickUnit(max - min).Unit;
    const double first = std::ceil(min / unit - 1e-9);
    const double last = std::floor(max / unit + 1e-9);
    if (!(unit > 0) || !std::isfinite(first) || !std::isfinite(last) || last - first > MOST_TICKS) {
        return {};
    }
    return {unit, static_cast<long>(first), static_cast<long>(last)};
}

void DrawGrid(cairo_t* cr, const Mapping& map, double scale) {
    const FigureArea& a = map.Area;
    const Ticks x = TicksOf(map.Window.XMin, map.Window.XMax);
    const Ticks y = TicksOf(map.Window.YMin, map.Window.YMax);
    for (long k = x.First; x.Unit > 0 && k <= x.Last; ++k) {
        cairo_move_to(cr, map.X(k * x.Unit), a.Top);
        cairo_line_to(cr, map.X(k * x.Unit), a.Top + a.Height);
    }
    for (long k = y.First; y.Unit > 0 && k <= y.Last; ++k) {
        cairo_move_to(cr, a.Left, map.Y(k * y.Unit));
        cairo_line_to(cr, a.Left + a.Width, map.Y(k * y.Unit));
    }
    cairo_set_line_width(cr, 0.8 * scale);
    SetColour(cr, GRID);
    cairo_stroke(cr);
}

void DrawCartesianAxes(cairo_t* cr, const Mapping& map, double scale) {
    const FigureArea& a = map.Area;
    const FigureWindow& w = map.Window;
    if (w.XMin <= 0 && 0 <= w.XMax) {
        cairo_move_to(cr, map.X(0), a.Top);
        cairo_line_to(cr, map.X(0), a.Top + a.Height);
    }
    if (w.YMin <= 0 && 0 <= w.YMax) {
        cairo_move_to(cr, a.Left, map.Y(0));
        cairo_line_to(cr, a.Left + a.Width, map.Y(0));
    }
    cairo_set_line_width(cr, 1 * scale);
    SetColour(cr, INK);
    cairo_stroke(cr);
}

void DrawConic(cairo_t* cr, const AnalysisResults& e, const Mapping& map, double scale) {
    SetColour(cr, CURVE);
    cairo_set_line_width(cr, 2 * scale);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (e.Kind == ConicKind::Point) {
        if (!Finite(*e.Centre())) {
            return;
        }
        cairo_arc(cr, map.X(e.Centre()->X), map.Y(e.Centre()->Y), 3 * scale, 0,
                  2 * std::numbers::pi);
        cairo_fill(cr);
        return;
    }
    if (e.Kind == ConicKind::WholePlane) {
        cairo_save(cr);
        cairo_set_source_rgba(cr, CURVE.R, CURVE.G, CURVE.B, 0.15);
        cairo_rectangle(cr, map.Area.Left, map.Area.Top, map.Area.Width, map.Area.Height);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    StrokeLines(cr, map, e.Lines);
    for (const WorldPath& path : TraceCurve(e, map.Widened(4 * scale), map.UnitsPerPixel())) {
        cairo_move_to(cr, map.X(path.front().X), map.Y(path.front().Y));
        for (const PlanePoint& p : path) {
            cairo_line_to(cr, map.X(p.X), map.Y(p.Y));
        }
    }
    cairo_stroke(cr);
}

void DrawFoci(cairo_t* cr, const AnalysisResults& e, const Mapping& map, double scale) {
    const double arm = 5 * scale;
    for (const PlanePoint& focus : e.Foci) {
        if (!Finite(focus)) {
            continue;
        }
        const double x = map.X(focus.X), y = map.Y(focus.Y);
        cairo_move_to(cr, x - arm, y);
        cairo_line_to(cr, x + arm, y);
        cairo_move_to(cr, x, y - arm);
        cairo_line_to(cr, x, y + arm);
    }
    cairo_set_line_width(cr, 1.5 * scale);
    SetColour(cr, FOCI);
    cairo_stroke(cr);
}

void ShowText(cairo_t* cr, const std::string& text, double x, double y, double alignX,
              double alignY) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, x - alignX * extents.width - extents.x_bearing,
                  y - alignY * extents.height - extents.y_bearing);
    cairo_show_text(cr, text.c_str());
}

// Each page's lines, and a dot at each of its points with its coordinates beside it.
void DrawLineFigures(cairo_t* cr, const std::vector<LineFigure>& figures, const Mapping& map,
                     double scale) {
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Colour colour = LINE_FIGURES[i % std::size(LINE_FIGURES)];
        cairo_set_line_width(cr, 1.5 * scale);
        SetColour(cr, colour);
        StrokeLines(cr, map, figures[i].Lines);
        cairo_set_font_size(cr, 11 * scale);
        for (const PlanePoint& point : figures[i].Points) {
            if (!Finite(point)) {
                continue;
            }
            const double x = map.X(point.X), y = map.Y(point.Y);
            cairo_arc(cr, x, y, 3 * scale, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
            ShowText(cr, PointText(point), x + 5 * scale, y - 5 * scale, 0, 1);
        }
    }
}

// Every how many ticks a label fits without touching the next one.
long LabelEvery(cairo_t* cr, const Ticks& ticks, double spacing, bool across) {
    double widest = 0;
    for (long k = ticks.First; ticks.Unit > 0 && k <= ticks.Last; ++k) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, RealToText(k * ticks.Unit).c_str(), &extents);
        widest = std::max(widest, across ? extents.width : extents.height);
    }
    const double needed = widest * (across ? 1.5 : 2);
    return spacing > 0 ? std::max(1L, static_cast<long>(std::ceil(needed / spacing))) : 1;
}

void DrawFrame(cairo_t* cr, const Mapping& map, double scale, const std::string& caption) {
    const FigureArea& a = map.Area;
    const double tick = 6 * scale;
    const double fontSize = 13 * scale;
    cairo_set_line_width(cr, 1 * scale);
    SetColour(cr, INK);
    cairo_rectangle(cr, a.Left, a.Top, a.Width, a.Height);
    const Ticks x = TicksOf(map.Window.XMin, map.Window.XMax);
    const Ticks y = TicksOf(map.Window.YMin, map.Window.YMax);
    for (long k = x.First; x.Unit > 0 && k <= x.Last; ++k) {
        cairo_move_to(cr, map.X(k * x.Unit), a.Top + a.Height);
        cairo_line_to(cr, map.X(k * x.Unit), a.Top + a.Height - tick);
    }
    for (long k = y.First; y.Unit > 0 && k <= y.Last; ++k) {
        cairo_move_to(cr, a.Left, map.Y(k * y.Unit));
        cairo_line_to(cr, a.Left + tick, map.Y(k * y.Unit));
    }
    cairo_stroke(cr);

    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, fontSize);
    const long xEvery = LabelEvery(cr, x, std::fabs(map.X(x.Unit) - map.X(0)), true);
    for (long k = x.First; x.Unit > 0 && k <= x.Last; ++k) {
        if (k % xEvery == 0) {
            ShowText(cr, RealToText(k * x.Unit), map.X(k * x.Unit),
                     a.Top + a.Height + 0.5 * fontSize, 0.5, 0);
        }
    }
    const long yEvery = LabelEvery(cr, y, std::fabs(map.Y(y.Unit) - map.Y(0)), false);
    for (long k = y.First; y.Unit > 0 && k <= y.Last; ++k) {
        if (k % yEvery == 0) {
            ShowText(cr, RealToText(k * y.Unit), a.Left - 0.5 * fontSize, map.Y(k * y.Unit), 1,
                     0.5);
        }
    }
    cairo_set_font_size(cr, 1.2 * fontSize);
    ShowText(cr, caption, a.Left + a.Width / 2, a.Top - 0.8 * fontSize, 0.5, 1);
}

cairo_status_t WriteToFile(void* file, const unsigned char* data, unsigned int length) {
    return std::fwrite(data, 1, length, static_cast<FILE*>(file)) == length
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

// Straight RGB or RGBA from cairo's premultiplied native-endian ARGB. cairo's own writer tries
// every row filter at the default compression, which takes most of a figure's time; a figure
// is mostly long runs of one colour, which the fastest compression without a filter packs
// nearly as well in a fraction of the time.
bool WritePng(FILE* file, cairo_surface_t* surface, bool opaque) {
    const int width = cairo_image_surface_get_width(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    auto rowOf = [&](int y) { return data + static_cast<std::ptrdiff_t>(y) * stride; };
    if (opaque) {
        return WriteTrueColourPng(
            file, {width, cairo_image_surface_get_height(surface), PngRowLayout::NativeXrgb, rowOf},
            PngCompression::Fastest);
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 4);
    auto straightRow = [&](int y) {
        const unsigned char* pixels = rowOf(y);
        std::uint8_t* out = row.data();
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, pixels + 4 * x, 4);
            const std::uint32_t alpha = pixel >> 24;
            for (int shift = 16; shift >= 0; shift -= 8) {
                const std::uint32_t value = (pixel >> shift) & 0xFF;
                // Nearly every pixel is opaque or clear: no division for those.
                *out++ =
                    static_cast<std::uint8_t>(alpha == 255 ? value
                                              : alpha == 0 ? 0
                                                           : (value * 255 + alpha / 2) / alpha);
            }
            *out++ = static_cast<std::uint8_t>(alpha);
        }
        return static_cast<const std::uint8_t*>(row.data());
    };
    return WriteTrueColourPng(
        file, {width, cairo_image_surface_get_height(surface), PngRowLayout::Rgba, straightRow},
        PngCompression::Fastest);
}

cairo_surface_t* SurfaceFor(FigureFormat format, FILE* file, int width, int height) {
    switch (format) {
    case FigureFormat::Svg:
        return cairo_svg_surface_create_for_stream(WriteToFile, file, width, height);
    case FigureFormat::Pdf:
        return cairo_pdf_surface_create_for_stream(WriteToFile, file, width, height);
    case FigureFormat::Png:
        break;
    }
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

// Draws and writes into an open file; the first failure, if any.
std::optional<std::string> DrawInto(FILE* file, FigureFormat format,
                                    const AnalysisResults& elements, const FigureRequest& request) {
    cairo_surface_t* surface = SurfaceFor(format, file, request.Width, request.Height);
    cairo_t* cr = cairo_create(surface);
    DrawFigure(cr, elements, request);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status == CAIRO_STATUS_SUCCESS && format == FigureFormat::Png) {
        cairo_surface_flush(surface);
        if (!WritePng(file, surface, !request.Bare)) {
            status = CAIRO_STATUS_WRITE_ERROR;
        }
    }
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) {
        status = cairo_surface_status(surface);
    }
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        return cairo_status_to_string(status);
    }
    return std::nullopt;
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

FigureArea PlotAreaOf(int width, int height, bool bare) {
    if (bare) {
        return {0, 0, static_cast<double>(width), static_cast<double>(height)};
    }
    const double font = 13 * ScaleOf(width, height);
    const double left = 5 * font, right = 1.5 * font, top = 3 * font, bottom = 2.5 * font;
    return {left, top, std::max(1.0, width - left - right), std::max(1.0, height - top - bottom)};
}

void DrawFigure(cairo_t* cr, const AnalysisResults& elements, const FigureRequest& request) {
    const double scale = ScaleOf(request.Width, request.Height);
    const Mapping map{request.Window, PlotAreaOf(request.Width, request.Height, request.Bare)};
    if (!request.Bare) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    cairo_save(cr);
    cairo_rectangle(cr, map.Area.Left, map.Area.Top, map.Area.Width, map.Area.Height);
    cairo_clip(cr);
    if (request.Show.Grid) {
        DrawGrid(cr, map, scale);
    }
    if (!request.Bare) {
        DrawCartesianAxes(cr, map, scale);
    }
    if (request.Show.Axes) {
        DashedLines(cr, map, scale, CONIC_AXES, elements.Axes);
    }
    if (request.Show.Asymptotes) {
        DashedLines(cr, map, scale, ASYMPTOTES, elements.Asymptotes);
    }
    if (request.Show.Directrices) {
        DashedLines(cr, map, scale, DIRECTRICES, elements.Directrices);
    }
    DrawConic(cr, elements, map, scale);
    if (request.Show.Foci) {
        DrawFoci(cr, elements, map, scale);
    }
    DrawLineFigures(cr, request.LineFigures, map, scale);
    cairo_restore(cr);
    if (!request.Bare) {
        DrawFrame(cr, map, scale, request.Caption);
    }
}

std::optional<std::string> WriteFigure(const std::filesystem::path& path, FigureFormat format,
                                       const AnalysisResults& elements,
                                       const FigureRequest& request) {
    const std::string name = path.string();
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return "cannot write " + name + ": " + std::strerror(errno);
    }
    FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr) {
        const int error = errno;
        close(descriptor);
        unlink(temporary.c_str());
        return "cannot write " + name + ": " + std::strerror(error);
    }
    std::optional<std::string> failure = DrawInto(file, format, elements, request);
    if (!failure && fchmod(descriptor, NewFileMode()) != 0) {
        failure = std::strerror(errno);
    }
    if (std::fflush(file) != 0 && !failure) {
        failure = std::strerror(errno);
    }
    if (std::fclose(file) != 0 && !failure) {
        failure = std::strerror(errno);
    }
    if (!failure && std::rename(temporary.c_str(), name.c_str()) != 0) {
        failure = std::strerror(errno);
    }
    if (failure) {
        unlink(temporary.c_str());
        return "cannot write " + name + ": " + *failure;
    }
    return std::nullopt;
}
