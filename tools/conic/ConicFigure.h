#pragma once

#include "conic/ConicAnalysis.h"
#include "conic/ConicArguments.h"
#include "conic/FigureStyle.h"
#include "conic/LineAndConicTexts.h"

#include <cairo.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A further conic drawn on the same figure.
struct FurtherConic {
    AnalysisResults Elements;
    std::string Equation;
    bool Lighter = false; // a member of a pencil beside its generators
};

struct FigureRequest {
    FigureWindow Window;
    int Width = 800, Height = 800;
    FigureLayers Show;
    bool Bare = false;
    std::string Caption;
    std::vector<FurtherConic> Also;
    cairo_font_face_t* Font = nullptr; // none: DejaVu Sans through the toy font API
    // The lines and points of the pages asked for, each page in a colour of its own.
    std::vector<LineFigure> LineFigures;
};

// The plot area inside a figure of that size: all of it when bare, else inside the margins
// of the labels and the caption.
FigureArea PlotAreaOf(int width, int height, bool bare);

// The one drawing routine of every format, onto a surface of the request's size.
void DrawFigure(cairo_t* cr, const AnalysisResults& elements, const FigureRequest& request);

// Finishes and destroys the surface drawn with `status`: the first failure, if any.
std::optional<std::string> FinishedSurface(cairo_surface_t* surface, cairo_status_t status);

// Writes the figure whole or not at all: drawn into a temporary file beside `path`, which
// then takes its name. The one-line reason on failure.
std::optional<std::string> WriteFigure(const std::filesystem::path& path, FigureFormat format,
                                       const AnalysisResults& elements,
                                       const FigureRequest& request);
