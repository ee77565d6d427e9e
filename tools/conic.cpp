// The analysis of any conic on the command line, as text or JSON, and its figure; or a
// worksheet of exercises on conics.

#include "conic/ConditionOutput.h"
#include "conic/ConicAnalysis.h"
#include "conic/ConicArguments.h"
#include "conic/ConicFigure.h"
#include "conic/ConicJson.h"
#include "conic/ConicText.h"
#include "conic/EquationJson.h"
#include "conic/FigureFont.h"
#include "conic/FigureSetup.h"
#include "conic/JsonText.h"
#include "conic/LineOutput.h"
#include "conic/PencilArguments.h"
#include "conic/PencilOutput.h"
#include "conic/StepsOutput.h"
#include "conic/Worksheet.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (AsksForWorksheet(args)) {
        const auto worksheet = ParseWorksheetArguments(args);
        if (const std::string* error = std::get_if<std::string>(&worksheet)) {
            std::cerr << "travesi-conic: " << *error << "\n";
            return 2;
        }
        return RunWorksheet(std::get<WorksheetOptions>(worksheet), std::cerr);
    }
    const auto parsed = ParseConicToolArguments(args);
    if (const std::string* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "travesi-conic: " << *error << "\n";
        return 2;
    }
    const ConicToolOptions& options = std::get<ConicToolOptions>(parsed);
    if (options.Help) {
        std::cout << ConicToolUsage();
        return 0;
    }
    const AnalysisResults elements = AnalyseMatrix(options.Exact);
    const std::vector<StepSection> steps =
        options.Steps ? ConicSteps(options.Exact, elements) : std::vector<StepSection>{};
    if (options.Json) {
        std::string json = JsonWithEquation(ConicJson(options.Terms, elements, options.From.get(),
                                                      options.Steps ? &steps : nullptr),
                                            options.Equation);
        json = WithLineKeys(json, options.Exact, options.Lines);
        if (options.Pencil && options.Pencil->Of) {
            json = WithLastKey(json, "pencil",
                               PencilJson(*options.Pencil->Of, options.Pencil->Condition));
        }
        if (options.Pencil && options.Pencil->Intersect) {
            json = WithLastKey(json, "intersections",
                               IntersectionsJson(options.Exact, *options.Pencil->Intersect));
        }
        std::cout << json;
    } else {
        if (options.Pencil && options.Pencil->Of) {
            std::cout << PencilText(*options.Pencil->Of, options.Pencil->Condition) << "\n";
        }
        if (options.From) {
            std::cout << ConditionText(*options.From);
        }
        std::cout << (options.Steps ? StepsText(steps)
                                    : ConicReportText(options.Terms, elements) +
                                          LineReportText(options.Exact, options.Lines));
        if (options.Pencil && options.Pencil->Intersect) {
            std::cout << IntersectionsText(options.Exact, *options.Pencil->Intersect);
        }
    }
    std::cout << std::flush;
    if (!options.FigurePath) {
        return 0;
    }
    const FigureFonts fonts;
    FigureRequest request =
        FigureRequestFor(options, elements, options.Width, options.Height, fonts.Regular());
    request.LineFigures = LineFiguresOf(options.Exact, options.Lines);
    if (options.Pencil && options.Pencil->Of) {
        AddPencilToFigure(request, *options.Pencil->Of, options.Pencil->Condition);
    }
    if (options.Pencil && options.Pencil->Intersect) {
        AddIntersectionToFigure(request, options.Exact, *options.Pencil->Intersect);
    }
    if (const auto failure = WriteFigure(*options.FigurePath, options.Format, elements, request)) {
        std::cerr << "travesi-conic: " << *failure << "\n";
        return 1;
    }
    return 0;
}
