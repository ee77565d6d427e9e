#pragma once

#include "conic/ConicArguments.h"

#include <algorithm>
#include <array>
#include <cairo.h>

// What the figure's drawing units share: its colours, its scale and the map from the plane
// to the figure's points.

// A rectangle of the figure, in its points.
struct FigureArea {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

struct Colour {
    double R, G, B;
    bool operator==(const Colour&) const = default;
};

constexpr Colour CURVE{0.09, 0.25, 0.62};
constexpr Colour CONIC_AXES{0.85, 0.42, 0.05};
constexpr Colour ASYMPTOTES{0.55, 0.18, 0.62};
constexpr Colour DIRECTRICES{0.10, 0.55, 0.30};
constexpr Colour FOCI{0.80, 0.08, 0.08};
constexpr Colour GRID{0.87, 0.87, 0.87};
constexpr Colour INK{0, 0, 0};
// The --also conics', apart from the curve's and the layers' and from each other.
constexpr std::array<Colour, MOST_FURTHER_CONICS> FURTHER_CONICS{{{0.00, 0.62, 0.70},
                                                                  {0.85, 0.10, 0.55},
                                                                  {0.55, 0.40, 0.10},
                                                                  {0.45, 0.45, 0.45},
                                                                  {0.40, 0.70, 0.05},
                                                                  {0.30, 0.10, 0.85}}};

inline void SetColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, c.R, c.G, c.B);
}

// Line widths and texts grow with the figure, from the 800-point default; below three
// quarters of it the labels would be too small to read.
inline double ScaleOf(int width, int height) {
    return std::clamp(std::min(width, height) / 800.0, 0.75, 4.0);
}

// The size of the tick labels; element labels and the legend share it.
inline double FontSizeOf(double scale) {
    return 13 * scale;
}

// The figure's font, or the toy API's DejaVu Sans when none was loaded.
inline void UseFont(cairo_t* cr, cairo_font_face_t* font, double size) {
    if (font != nullptr) {
        cairo_set_font_face(cr, font);
    } else {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
    }
    cairo_set_font_size(cr, size);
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
