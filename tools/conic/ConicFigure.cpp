#include "conic/ConicFigure.h"

#include "conic/CurvePaths.h"
#include "conic/ElementTexts.h"
#include "conic/FigureLabels.h"
#include "conic/FigureStyle.h"
#include "conic/FigureTicks.h"
#include "platform/Png.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <bit>
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

// The pages' lines and points, in the order of the options.
constexpr Colour LINE_FIGURES[] = {{0.05, 0.55, 0.55}, {0.80, 0.45, 0.0}, {0.45, 0.30, 0.75}};

// A point that is not finite has no place in the figure.
bool Finite(PlanePoint p) {
    return std::isfinite(p.X) && std::isfinite(p.Y);
}

// Strokes with the colour, width and dash the caller has set. Each endless line is cut to slightly
// more than the window, so its ends fall outside the clip of DrawFigure; one that yields no
// segment is skipped.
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
    // Without the save and restore the dash pattern would carry over to the curve, which is drawn
    // later.
    cairo_save(cr);
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 1.2 * scale);
    SetColour(cr, colour);
    StrokeLines(cr, map, lines);
    cairo_restore(cr);
}

// Takes its positions from TicksOf as DrawFrame does, so grid lines meet the tick marks.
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

void DrawConic(cairo_t* cr, const AnalysisResults& e, const std::vector<WorldPath>& paths,
               Colour ink, const Mapping& map, double scale) {
    SetColour(cr, ink);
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
        cairo_set_source_rgba(cr, ink.R, ink.G, ink.B, 0.15);
        cairo_rectangle(cr, map.Area.Left, map.Area.Top, map.Area.Width, map.Area.Height);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    StrokeLines(cr, map, e.Lines);
    for (const WorldPath& path : paths) {
        cairo_move_to(cr, map.X(path.front().X), map.Y(path.front().Y));
        for (const PlanePoint& p : path) {
            cairo_line_to(cr, map.X(p.X), map.Y(p.Y));
        }
    }
    cairo_stroke(cr);
}

// Places the inked box of the text, not its origin: alignment 0 puts the left or top edge at the
// given point, 0.5 the middle, 1 the right or bottom edge. For ink 20 wide with a bearing of 1, x
// = 100 and alignX = 0.5 start the text at 89, so the ink spans 90 to 110.
void ShowText(cairo_t* cr, const std::string& text, double x, double y, double alignX,
              double alignY) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, x - alignX * extents.width - extents.x_bearing,
                  y - alignY * extents.height - extents.y_bearing);
    cairo_show_text(cr, text.c_str());
}

// As ShowText, or not at all where `bounds` cannot hold the whole text.
void ShowTextWithin(cairo_t* cr, const std::string& text, double x, double y, double alignX,
                    double alignY, const FigureArea& bounds) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const double left = x - alignX * extents.width, top = y - alignY * extents.height;
    if (left >= bounds.Left && top >= bounds.Top &&
        left + extents.width <= bounds.Left + bounds.Width &&
        top + extents.height <= bounds.Top + bounds.Height) {
        ShowText(cr, text, x, y, alignX, alignY);
    }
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
long LabelEvery(cairo_t* cr, const std::vector<std::string>& texts, double spacing, bool across) {
    double widest = 0;
    for (const std::string& text : texts) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, text.c_str(), &extents);
        widest = std::max(widest, across ? extents.width : extents.height);
    }
    const double needed = widest * (across ? 1.5 : 2);
    return spacing > 0 ? std::max(1L, static_cast<long>(std::ceil(needed / spacing))) : 1;
}

void DrawFrame(cairo_t* cr, const Mapping& map, double scale, const FigureRequest& request) {
    const FigureArea& a = map.Area;
    const double tick = 6 * scale;
    const double fontSize = FontSizeOf(scale);
    const FigureArea image{0, 0, static_cast<double>(request.Width),
                           static_cast<double>(request.Height)};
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

    UseFont(cr, request.Font, fontSize);
    const std::vector<std::string> xTexts = TickLabelTexts(x);
    const long xEvery = LabelEvery(cr, xTexts, std::fabs(map.X(x.Unit) - map.X(0)), true);
    for (long k = x.First; x.Unit > 0 && k <= x.Last; ++k) {
        if (k % xEvery == 0) {
            ShowTextWithin(cr, xTexts[static_cast<std::size_t>(k - x.First)], map.X(k * x.Unit),
                           a.Top + a.Height + 0.5 * fontSize, 0.5, 0, image);
        }
    }
    const std::vector<std::string> yTexts = TickLabelTexts(y);
    const long yEvery = LabelEvery(cr, yTexts, std::fabs(map.Y(y.Unit) - map.Y(0)), false);
    for (long k = y.First; y.Unit > 0 && k <= y.Last; ++k) {
        if (k % yEvery == 0) {
            ShowTextWithin(cr, yTexts[static_cast<std::size_t>(k - y.First)],
                           a.Left - 0.5 * fontSize, map.Y(k * y.Unit), 1, 0.5, image);
        }
    }
    cairo_set_font_size(cr, 1.2 * fontSize);
    ShowText(cr, request.Caption, a.Left + a.Width / 2, a.Top - 0.8 * fontSize, 0.5, 1);
}

// Stream callback for the SVG and PDF surfaces. A short write becomes a cairo error, which
// DrawInto later finds in the surface's status; data still buffered by stdio is checked in
// WriteFigure.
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

// The vector surfaces write to the file while they live, so it must stay open until they are
// finished; the image surface does not touch it.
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
    return FinishedSurface(surface, status);
}

} // namespace

std::optional<std::string> FinishedSurface(cairo_surface_t* surface, cairo_status_t status) {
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

FigureArea PlotAreaOf(int width, int height, bool bare) {
    if (bare) {
        return {0, 0, static_cast<double>(width), static_cast<double>(height)};
    }
    const double font = FontSizeOf(ScaleOf(width, height));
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
    const FigureWindow traced = map.Widened(4 * scale);
    std::vector<ShownConic> conics{{&elements, request.Caption, CURVE}};
    for (std::size_t i = 0; i < request.Also.size(); ++i) {
        const Colour ink = FURTHER_CONICS[i % FURTHER_CONICS.size()];
        // Halfway to white.
        const Colour lighter{(1 + ink.R) / 2, (1 + ink.G) / 2, (1 + ink.B) / 2};
        conics.push_back({&request.Also[i].Elements, request.Also[i].Equation,
                          request.Also[i].Lighter ? lighter : ink});
    }
    const std::vector<PointLabel> points = PointLabels(elements, request.Show);
    const std::vector<LineLabel> lines = LineLabels(elements, request.Show);
    FigureInk inked;
    cairo_save(cr);
    cairo_rectangle(cr, map.Area.Left, map.Area.Top, map.Area.Width, map.Area.Height);
    cairo_clip(cr);
    if (request.Show.Grid) {
        DrawGrid(cr, map, scale);
    }
    if (!request.Bare) {
        DrawCartesianAxes(cr, map, scale);
    }
    struct LineLayer {
        bool Shown;
        const std::vector<LineCoeffs>& Lines;
        Colour Ink;
    };
    const LineLayer layers[] = {{request.Show.Axes, elements.Axes, CONIC_AXES},
                                {request.Show.Asymptotes, elements.Asymptotes, ASYMPTOTES},
                                {request.Show.Directrices, elements.Directrices, DIRECTRICES}};
    for (const LineLayer& layer : layers) {
        if (layer.Shown) {
            DashedLines(cr, map, scale, layer.Ink, layer.Lines);
            AddInk(map, {}, layer.Lines, inked.Others);
        }
    }
    for (const ShownConic& conic : conics) {
        const std::vector<WorldPath> paths =
            TraceCurve(*conic.Elements, traced, map.UnitsPerPixel());
        DrawConic(cr, *conic.Elements, paths, conic.Ink, map, scale);
        AddInk(map, paths, conic.Elements->Lines, inked.Curves);
    }
    DrawPointMarks(cr, map, scale, points);
    for (const PointLabel& point : points) {
        inked.Others.push_back({map.X(point.At.X), map.Y(point.At.Y)});
    }
    DrawLineFigures(cr, request.LineFigures, map, scale);
    cairo_restore(cr);
    if (!request.Bare) {
        const std::optional<FigureArea> legend = DrawLegend(
            cr, map, scale, request.Font, LegendEntries(elements, request.Show, conics), inked);
        DrawLabels(cr, map, scale, request.Font, points, lines, legend);
        DrawFrame(cr, map, scale, request);
    }
}

std::optional<std::string> WriteFigure(const std::filesystem::path& path, FigureFormat format,
                                       const AnalysisResults& elements,
                                       const FigureRequest& request) {
    if (const auto failure = WriteWholeFile(
            path, [&](std::FILE* file) { return DrawInto(file, format, elements, request); })) {
        return "cannot write " + path.string() + ": " + *failure;
    }
    return std::nullopt;
}
