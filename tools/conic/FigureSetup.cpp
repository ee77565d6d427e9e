#include "conic/FigureSetup.h"

#include "conic/ConicText.h"
#include "conic/CurvePaths.h"

FigureRequest FigureRequestFor(const ConicToolOptions& options, const AnalysisResults& elements,
                               int width, int height, cairo_font_face_t* font) {
    FigureRequest request;
    request.Width = width;
    request.Height = height;
    request.Show = options.Show;
    request.Bare = options.Bare;
    request.Caption = EquationText(options.Terms);
    request.Font = font;
    request.Window = options.Window.value_or(DefaultWindow(elements));
    for (const Coefficients& terms : options.Also) {
        request.Also.push_back({AnalyseMatrix(MatrixOf(terms)), EquationText(terms)});
        if (!options.Window) {
            request.Window = Union(request.Window, DefaultWindow(request.Also.back().Elements));
        }
    }
    if (!options.Window) {
        const FigureArea area = PlotAreaOf(width, height, options.Bare);
        request.Window = WithEqualUnits(request.Window, area.Width, area.Height);
    }
    return request;
}
