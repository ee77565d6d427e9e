#include "conic/FigureLabels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

bool Finite(PlanePoint p) {
    return std::isfinite(p.X) && std::isfinite(p.Y);
}

// "F" alone, or "F1", "F2", ... when there are several.
std::string Numbered(const char* name, std::size_t index, std::size_t count) {
    return count == 1 ? std::string(name) : name + std::to_string(index + 1);
}

std::vector<std::string> VertexNames(const AnalysisResults& e) {
    switch (e.Kind) {
    case ConicKind::Ellipse:
        return {"A1", "A2", "B1", "B2"};
    case ConicKind::Hyperbola:
        return {"V1", "V2"};
    case ConicKind::Parabola:
        return {"V"};
    default:
        return {};
    }
}

FigureArea BoxOf(cairo_t* cr, const std::string& text, double left, double top) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return {left, top, extents.width, extents.height};
}

void ShowInBox(cairo_t* cr, const std::string& text, const FigureArea& box) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, box.Left - extents.x_bearing, box.Top - extents.y_bearing);
    cairo_show_text(cr, text.c_str());
}

bool Overlap(const FigureArea& a, const std::optional<FigureArea>& b) {
    return b && a.Left < b->Left + b->Width && b->Left < a.Left + a.Width &&
           a.Top < b->Top + b->Height && b->Top < a.Top + a.Height;
}

// Moved inside the area where it would stick out.
FigureArea Inside(FigureArea box, const FigureArea& a, double pad) {
    box.Left = std::clamp(box.Left, a.Left + pad, a.Left + a.Width - pad - box.Width);
    box.Top = std::clamp(box.Top, a.Top + pad, a.Top + a.Height - pad - box.Height);
    return box;
}

// Up and to the right of the point, or on another side where that leaves the area or meets
// the legend.
FigureArea BesidePoint(cairo_t* cr, const std::string& name, double x, double y, double gap,
                       const FigureArea& a, const std::optional<FigureArea>& legend) {
    const FigureArea size = BoxOf(cr, name, 0, 0);
    const double lefts[] = {x + gap, x - gap - size.Width};
    const double tops[] = {y - gap - size.Height, y + gap};
    for (double top : tops) {
        for (double left : lefts) {
            const FigureArea box{left, top, size.Width, size.Height};
            if (left >= a.Left && top >= a.Top && left + box.Width <= a.Left + a.Width &&
                top + box.Height <= a.Top + a.Height && !Overlap(box, legend)) {
                return box;
            }
        }
    }
    return Inside({lefts[0], tops[0], size.Width, size.Height}, a, 1);
}

// Near the right end of the line's visible part (its top end when upright), beside it; near
// the other end when the legend is there.
std::optional<FigureArea> BesideLine(cairo_t* cr, const std::string& name, const Mapping& map,
                                     LineCoeffs line, double gap,
                                     const std::optional<FigureArea>& legend) {
    const std::optional<WorldSegment> segment = ClipLine(line, map.Window);
    if (!segment) {
        return std::nullopt;
    }
    PlanePoint from{map.X(segment->From.X), map.Y(segment->From.Y)};
    PlanePoint to{map.X(segment->To.X), map.Y(segment->To.Y)};
    if (to.X < from.X || (to.X == from.X && to.Y > from.Y)) {
        std::swap(from, to);
    }
    // The side of the normal that points up, or right on a level line.
    const double length = std::hypot(to.X - from.X, to.Y - from.Y);
    double nx = length > 0 ? -(to.Y - from.Y) / length : 0,
           ny = length > 0 ? (to.X - from.X) / length : -1;
    if (ny > 0) {
        nx = -nx;
        ny = -ny;
    }
    FigureArea box = BoxOf(cr, name, 0, 0);
    for (double along : {0.92, 0.08}) {
        const double x = from.X + along * (to.X - from.X), y = from.Y + along * (to.Y - from.Y);
        box.Left = x + nx * (gap + box.Width / 2) - box.Width / 2;
        box.Top = y + ny * (gap + box.Height / 2) - box.Height / 2;
        box = Inside(box, map.Area, 1);
        if (!Overlap(box, legend)) {
            break;
        }
    }
    return box;
}

void DrawMark(cairo_t* cr, Mark shape, double x, double y, double scale) {
    switch (shape) {
    case Mark::Dot:
        cairo_arc(cr, x, y, 3 * scale, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        break;
    case Mark::Ring:
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 3.5 * scale, 0, 2 * std::numbers::pi);
        cairo_set_line_width(cr, 1.5 * scale);
        cairo_stroke(cr);
        break;
    case Mark::Cross: {
        const double arm = 5 * scale;
        cairo_move_to(cr, x - arm, y);
        cairo_line_to(cr, x + arm, y);
        cairo_move_to(cr, x, y - arm);
        cairo_line_to(cr, x, y + arm);
        cairo_set_line_width(cr, 1.5 * scale);
        cairo_stroke(cr);
        break;
    }
    case Mark::Curve:
    case Mark::Dashes:
        break;
    }
}

} // namespace

std::vector<PointLabel> PointLabels(const AnalysisResults& e, const FigureLayers& show) {
    std::vector<PointLabel> labels;
    auto add = [&](std::string name, PlanePoint at, Colour ink, Mark shape) {
        if (Finite(at)) {
            labels.push_back({std::move(name), at, ink, shape});
        }
    };
    // A circle's focus is its centre, named once as such where the centre is shown.
    if (show.Foci && !(e.Kind == ConicKind::Circle && show.Centre)) {
        for (std::size_t i = 0; i < e.Foci.size(); ++i) {
            add(Numbered("F", i, e.Foci.size()), e.Foci[i], FOCI, Mark::Cross);
        }
    }
    if (show.Vertices) {
        const std::vector<std::string> names = VertexNames(e);
        for (std::size_t i = 0; i < e.Vertices.size() && i < names.size(); ++i) {
            add(names[i], e.Vertices[i], INK, Mark::Dot);
        }
    }
    if (show.Centre && e.Eccentricity && e.Centre()) {
        add("C", *e.Centre(), INK, Mark::Ring);
    }
    return labels;
}

std::vector<LineLabel> LineLabels(const AnalysisResults& e, const FigureLayers& show) {
    std::vector<LineLabel> labels;
    if (show.Directrices) {
        for (std::size_t i = 0; i < e.Directrices.size(); ++i) {
            labels.push_back(
                {Numbered("d", i, e.Directrices.size()), e.Directrices[i], DIRECTRICES});
        }
    }
    if (show.Asymptotes) {
        for (std::size_t i = 0; i < e.Asymptotes.size(); ++i) {
            labels.push_back({"a" + std::to_string(i + 1), e.Asymptotes[i], ASYMPTOTES});
        }
    }
    return labels;
}

std::vector<LegendEntry> LegendEntries(const AnalysisResults& e, const FigureLayers& show,
                                       const std::vector<ShownConic>& conics) {
    std::vector<LegendEntry> entries;
    if (conics.size() > 1) {
        for (const ShownConic& conic : conics) {
            entries.push_back({conic.Ink, Mark::Curve, conic.Equation});
        }
    }
    const std::pair<bool, LegendEntry> layers[] = {
        {show.Axes && !e.Axes.empty(), {CONIC_AXES, Mark::Dashes, "assi della conica"}},
        {show.Asymptotes && !e.Asymptotes.empty(), {ASYMPTOTES, Mark::Dashes, "asintoti"}},
        {show.Directrices && !e.Directrices.empty(), {DIRECTRICES, Mark::Dashes, "direttrici"}},
        {show.Foci && !e.Foci.empty() && !(e.Kind == ConicKind::Circle && show.Centre),
         {FOCI, Mark::Cross, "fuochi"}},
        {show.Vertices && !VertexNames(e).empty() && !e.Vertices.empty(),
         {INK, Mark::Dot, "vertici"}},
        {show.Centre && e.Eccentricity && e.Centre(), {INK, Mark::Ring, "centro"}},
    };
    for (const auto& [shown, entry] : layers) {
        if (shown) {
            entries.push_back(entry);
        }
    }
    return entries;
}

Corner FreeCorner(const FigureArea& a, double boxWidth, double boxHeight, double inset,
                  const FigureInk& inked) {
    const Corner corners[] = {Corner::TopRight, Corner::TopLeft, Corner::BottomRight,
                              Corner::BottomLeft};
    Corner best = Corner::TopRight;
    // A point of a curve weighs more than every other point together.
    const std::size_t curveWeight = inked.Others.size() + 1;
    std::size_t least = SIZE_MAX;
    for (Corner corner : corners) {
        const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
        const bool top = corner == Corner::TopRight || corner == Corner::TopLeft;
        const double left = right ? a.Left + a.Width - inset - boxWidth : a.Left + inset;
        const double upper = top ? a.Top + inset : a.Top + a.Height - inset - boxHeight;
        auto covered = [&](const std::vector<PlanePoint>& points) {
            return static_cast<std::size_t>(
                std::count_if(points.begin(), points.end(), [&](PlanePoint p) {
                    return p.X >= left && p.X <= left + boxWidth && p.Y >= upper &&
                           p.Y <= upper + boxHeight;
                }));
        };
        const std::size_t weight = covered(inked.Curves) * curveWeight + covered(inked.Others);
        if (weight < least) {
            best = corner;
            least = weight;
        }
        if (weight == 0) {
            break;
        }
    }
    return best;
}

void AddInk(const Mapping& map, const std::vector<WorldPath>& paths,
            const std::vector<LineCoeffs>& lines, std::vector<PlanePoint>& inked) {
    for (const WorldPath& path : paths) {
        for (const PlanePoint& p : path) {
            inked.push_back({map.X(p.X), map.Y(p.Y)});
        }
    }
    // Every two points along each line, as a path's points are about one apart.
    const double spacing = 2;
    for (const LineCoeffs& line : lines) {
        if (const std::optional<WorldSegment> segment = ClipLine(line, map.Window)) {
            const PlanePoint from{map.X(segment->From.X), map.Y(segment->From.Y)};
            const PlanePoint to{map.X(segment->To.X), map.Y(segment->To.Y)};
            const int steps =
                std::max(1, static_cast<int>(std::hypot(to.X - from.X, to.Y - from.Y) / spacing));
            for (int i = 0; i <= steps; ++i) {
                const double t = static_cast<double>(i) / steps;
                inked.push_back({from.X + t * (to.X - from.X), from.Y + t * (to.Y - from.Y)});
            }
        }
    }
}

void DrawPointMarks(cairo_t* cr, const Mapping& map, double scale,
                    const std::vector<PointLabel>& points) {
    for (const PointLabel& point : points) {
        SetColour(cr, point.Ink);
        DrawMark(cr, point.Shape, map.X(point.At.X), map.Y(point.At.Y), scale);
    }
}

void DrawLabels(cairo_t* cr, const Mapping& map, double scale, cairo_font_face_t* font,
                const std::vector<PointLabel>& points, const std::vector<LineLabel>& lines,
                const std::optional<FigureArea>& legend) {
    const FigureArea& a = map.Area;
    const double gap = 4 * scale;
    cairo_save(cr);
    UseFont(cr, font, FontSizeOf(scale));
    for (const PointLabel& point : points) {
        const double x = map.X(point.At.X), y = map.Y(point.At.Y);
        SetColour(cr, point.Ink);
        ShowInBox(cr, point.Name, BesidePoint(cr, point.Name, x, y, gap, a, legend));
    }
    for (const LineLabel& line : lines) {
        if (const auto box = BesideLine(cr, line.Name, map, line.Line, gap, legend)) {
            SetColour(cr, line.Ink);
            ShowInBox(cr, line.Name, *box);
        }
    }
    SetColour(cr, INK);
    const FigureWindow& w = map.Window;
    if (w.YMin <= 0 && 0 <= w.YMax) {
        FigureArea box = BoxOf(cr, "x", 0, 0);
        box.Left = a.Left + a.Width - gap - box.Width;
        box.Top = map.Y(0) - gap - box.Height;
        // Left of the legend where that crosses the axis's end.
        if (Overlap(box, legend)) {
            box.Left = legend->Left - gap - box.Width;
        }
        ShowInBox(cr, "x", Inside(box, a, 1));
    }
    if (w.XMin <= 0 && 0 <= w.XMax) {
        FigureArea box = BoxOf(cr, "y", 0, 0);
        box.Left = map.X(0) + gap;
        box.Top = a.Top + gap;
        if (Overlap(box, legend)) {
            box.Top = legend->Top + legend->Height + gap;
        }
        ShowInBox(cr, "y", Inside(box, a, 1));
    }
    cairo_restore(cr);
}

std::optional<FigureArea> DrawLegend(cairo_t* cr, const Mapping& map, double scale,
                                     cairo_font_face_t* font,
                                     const std::vector<LegendEntry>& entries,
                                     const FigureInk& inked) {
    if (entries.empty()) {
        return std::nullopt;
    }
    // A little smaller than the names, to cover less of the figure.
    const double fontSize = 0.85 * FontSizeOf(scale);
    const double pad = 0.5 * fontSize, row = 1.3 * fontSize, sample = 2.4 * fontSize;
    cairo_save(cr);
    UseFont(cr, font, fontSize);
    cairo_font_extents_t fontExtents;
    cairo_font_extents(cr, &fontExtents);
    double widest = 0;
    for (const LegendEntry& entry : entries) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, entry.Text.c_str(), &extents);
        widest = std::max(widest, extents.x_advance);
    }
    const double width = pad + sample + pad + widest + pad;
    const double height = pad + row * static_cast<double>(entries.size()) + pad;
    const double inset = pad;
    const FigureArea& a = map.Area;
    const Corner corner = FreeCorner(a, width, height, inset, inked);
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    const bool top = corner == Corner::TopRight || corner == Corner::TopLeft;
    const double left = right ? a.Left + a.Width - inset - width : a.Left + inset;
    const double upper = top ? a.Top + inset : a.Top + a.Height - inset - height;
    cairo_rectangle(cr, left, upper, width, height);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8 * scale);
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    cairo_stroke(cr);
    const double dashes[] = {8 * scale, 5 * scale};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& entry = entries[i];
        const double middle = upper + pad + row * (static_cast<double>(i) + 0.5);
        SetColour(cr, entry.Ink);
        if (entry.Shape == Mark::Curve || entry.Shape == Mark::Dashes) {
            cairo_save(cr);
            if (entry.Shape == Mark::Dashes) {
                cairo_set_dash(cr, dashes, 2, 0);
            }
            cairo_set_line_width(cr, (entry.Shape == Mark::Curve ? 2 : 1.2) * scale);
            cairo_move_to(cr, left + pad, middle);
            cairo_line_to(cr, left + pad + sample, middle);
            cairo_stroke(cr);
            cairo_restore(cr);
        } else {
            DrawMark(cr, entry.Shape, left + pad + sample / 2, middle, scale);
        }
        SetColour(cr, INK);
        cairo_move_to(cr, left + pad + sample + pad,
                      middle + (fontExtents.ascent - fontExtents.descent) / 2);
        cairo_show_text(cr, entry.Text.c_str());
    }
    cairo_restore(cr);
    return FigureArea{left, upper, width, height};
}
