// The analysis of any conic on the command line, as text or JSON, and its figure.

#include "conic/ConicAnalysis.h"
#include "conic/ConicArguments.h"
#include "conic/ConicFigure.h"
#include "conic/ConicJson.h"
#include "conic/ConicText.h"
#include "conic/CurvePaths.h"
#include "conic/ExactConic.h"
#include "conic/LineOutput.h"

#include <iostream>

int main(int argc, char** argv) {
    const auto parsed = ParseConicToolArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::string* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "travesi-conic: " << *error << "\n";
        return 2;
    }
    const ConicToolOptions& options = std::get<ConicToolOptions>(parsed);
    if (options.Help) {
        std::cout << ConicToolUsage();
        return 0;
    }
    const AnalysisResults elements = AnalyseMatrix(MatrixOf(options.Terms));
    // The coefficients' doubles, exactly, until they are read as exact numbers.
    const ExactTerms exact = ExactTermsOf(MatrixOf(options.Terms));
    std::cout << (options.Json
                      ? WithLineKeys(ConicJson(options.Terms, elements), exact, options.Lines)
                      : ConicReportText(options.Terms, elements) +
                            LineReportText(exact, options.Lines))
              << std::flush;
    if (!options.FigurePath) {
        return 0;
    }
    FigureRequest request{options.Window.value_or(DefaultWindow(elements)),
                          options.Width,
                          options.Height,
                          options.Show,
                          options.Bare,
                          EquationText(options.Terms),
                          LineFiguresOf(exact, options.Lines)};
    if (!options.Window) {
        const FigureArea area = PlotAreaOf(options.Width, options.Height, options.Bare);
        request.Window = WithEqualUnits(request.Window, area.Width, area.Height);
    }
    if (const auto failure = WriteFigure(*options.FigurePath, options.Format, elements, request)) {
        std::cerr << "travesi-conic: " << *failure << "\n";
        return 1;
    }
    return 0;
}
