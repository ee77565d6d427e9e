#pragma once

#include "conic/ConicAnalysis.h"
#include "conic/CurvePaths.h"
#include "conic/FigureStyle.h"

#include <cairo.h>
#include <optional>
#include <string>
#include <vector>

// How an element shows on the figure and in its legend.
enum class Mark { Curve, Dashes, Cross, Dot, Ring };

// A named point: a focus, a vertex, the centre.
struct PointLabel {
    std::string Name;
    PlanePoint At;
    Colour Ink;
    Mark Shape;
};

// A named line: a directrix, an asymptote.
struct LineLabel {
    std::string Name;
    LineCoeffs Line;
    Colour Ink;
};

// "F1", "F2" (a parabola's "F"; a circle's where its centre is not shown), "A1", "A2", "B1", "B2"
// on an ellipse, "V1", "V2" on a hyperbola, "V" on a parabola, as the elements screen names them;
// "C" for the centre. Only the layers shown, only finite points.
std::vector<PointLabel> PointLabels(const AnalysisResults& elements, const FigureLayers& show);

// "d1", "d2" (a parabola's "d") for the directrices, "a1", "a2" for the asymptotes.
std::vector<LineLabel> LineLabels(const AnalysisResults& elements, const FigureLayers& show);

struct LegendEntry {
    Colour Ink;
    Mark Shape;
    std::string Text;
    bool operator==(const LegendEntry&) const = default;
};

// A further conic on the same figure, in a colour of its own.
struct ShownConic {
    const AnalysisResults* Elements;
    std::string Equation;
    Colour Ink;
};

// Each colour and dash the figure shows: every conic by its equation when there is more
// than one, then the layers that have something to draw.
std::vector<LegendEntry> LegendEntries(const AnalysisResults& elements, const FigureLayers& show,
                                       const std::vector<ShownConic>& conics);

enum class Corner { TopRight, TopLeft, BottomRight, BottomLeft };

// The figure points of what is drawn: the conics' curves and lines, and the rest (the
// layers' lines, the marked points).
struct FigureInk {
    std::vector<PlanePoint> Curves;
    std::vector<PlanePoint> Others;
};

// The first corner of the area where a box of that size (inset by `inset`) covers none of
// the ink; else the one that covers the fewest points of the curves, and of the rest.
Corner FreeCorner(const FigureArea& area, double boxWidth, double boxHeight, double inset,
                  const FigureInk& inked);

// The figure points of what is drawn: the paths, the lines sampled across the window.
void AddInk(const Mapping& map, const std::vector<WorldPath>& paths,
            const std::vector<LineCoeffs>& lines, std::vector<PlanePoint>& inked);

// The crosses, dots and rings of the points.
void DrawPointMarks(cairo_t* cr, const Mapping& map, double scale,
                    const std::vector<PointLabel>& points);

// The legend's box in the free corner, and where it went; nothing when there are no entries.
std::optional<FigureArea> DrawLegend(cairo_t* cr, const Mapping& map, double scale,
                                     cairo_font_face_t* font,
                                     const std::vector<LegendEntry>& entries,
                                     const FigureInk& inked);

// Every name beside its element, the Cartesian axes' "x" and "y" included, away from the
// legend where there is room.
void DrawLabels(cairo_t* cr, const Mapping& map, double scale, cairo_font_face_t* font,
                const std::vector<PointLabel>& points, const std::vector<LineLabel>& lines,
                const std::optional<FigureArea>& legend);
