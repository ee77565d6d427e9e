#include "conic/Worksheet.h"

#include "conic/ConicArguments.h"
#include "conic/FigureFont.h"
#include "conic/FigureSetup.h"
#include "conic/WorksheetFile.h"
#include "conic/WorksheetText.h"
#include "platform/WholeFile.h"

#include <cairo-pdf.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// A4 in points, with margins of 2 cm.
constexpr double PAGE_WIDTH = 595.276, PAGE_HEIGHT = 841.890;
constexpr double MARGIN = 56.693;
constexpr double CONTENT_WIDTH = PAGE_WIDTH - 2 * MARGIN;
constexpr double TEXT_SIZE = 11, SOLUTION_SIZE = 9.5, HEADING_SIZE = 16;
constexpr double LEADING = 1.35;
// The square of a grid or a figure; two exercises fit a page.
constexpr int FIGURE_SIDE = 250;
constexpr double EXERCISE_GAP = 18;
constexpr double NUMBER_INDENT = 18; // the least
constexpr const char* DEFAULT_TITLE = "Esercizi sulle coniche";

struct Fonts {
    cairo_font_face_t* Regular;
    cairo_font_face_t* Bold;
};

void SetFont(cairo_t* cr, const Fonts& fonts, bool bold, double size) {
    cairo_font_face_t* face = bold ? fonts.Bold : fonts.Regular;
    if (face != nullptr) {
        cairo_set_font_face(cr, face);
    } else {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
    cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// The words of the text in lines no wider than `width`, in the current font; a word wider
// than that has a line of its own.
std::vector<std::string> Wrapped(cairo_t* cr, const std::string& text, double width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextWidth(cr, longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// The lines from the baseline `y` on; the height they took.
double ShowLines(cairo_t* cr, const std::vector<std::string>& lines, double x, double y,
                 double size) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        cairo_move_to(cr, x, y + static_cast<double>(i) * size * LEADING);
        cairo_show_text(cr, lines[i].c_str());
    }
    return static_cast<double>(lines.size()) * size * LEADING;
}

void ShowCentred(cairo_t* cr, const std::string& text, double y) {
    cairo_move_to(cr, MARGIN + (CONTENT_WIDTH - TextWidth(cr, text)) / 2, y);
    cairo_show_text(cr, text.c_str());
}

// Pages filled from the top, a block never split: one that does not fit starts a page.
struct Pages {
    cairo_t* Cr;
    double Y = MARGIN;
    bool Empty = true;
    void Reserve(double height) {
        if (!Empty && Y + height > PAGE_HEIGHT - MARGIN) {
            NewPage();
        }
        Empty = false;
    }
    void NewPage() {
        cairo_show_page(Cr);
        Y = MARGIN;
        Empty = true;
    }
};

struct PreparedExercise {
    const Exercise* Source;
    AnalysisResults Elements;
    FigureRequest Figure;
};

PreparedExercise Prepare(const Exercise& exercise, const Fonts& fonts) {
    const AnalysisResults elements = AnalyseMatrix(exercise.Options.Exact);
    return {&exercise, elements,
            FigureRequestFor(exercise.Options, elements, FIGURE_SIDE, FIGURE_SIDE, fonts.Regular)};
}

void DrawFigureAt(cairo_t* cr, double x, double y, const AnalysisResults& elements,
                  const FigureRequest& request) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, request.Width, request.Height);
    cairo_clip(cr);
    DrawFigure(cr, elements, request);
    cairo_restore(cr);
}

void DrawHeader(Pages& pages, const Fonts& fonts, const std::string& title, bool student) {
    cairo_t* cr = pages.Cr;
    pages.Reserve(0);
    cairo_set_source_rgb(cr, 0, 0, 0);
    SetFont(cr, fonts, true, HEADING_SIZE);
    pages.Y += HEADING_SIZE;
    ShowCentred(cr, student ? title : "SOLUZIONI", pages.Y);
    pages.Y += HEADING_SIZE * LEADING;
    SetFont(cr, fonts, false, TEXT_SIZE);
    ShowCentred(
        cr, student ? "Nome: ____________________   Classe: ________   Data: ____________" : title,
        pages.Y);
    pages.Y += TEXT_SIZE * 0.8;
    cairo_set_line_width(cr, 0.6);
    cairo_move_to(cr, MARGIN, pages.Y);
    cairo_line_to(cr, PAGE_WIDTH - MARGIN, pages.Y);
    cairo_stroke(cr);
    pages.Y += EXERCISE_GAP;
}

void DrawExercise(Pages& pages, const Fonts& fonts, std::size_t number,
                  const PreparedExercise& exercise) {
    cairo_t* cr = pages.Cr;
    // The text hangs just after its number, so that a text extractor reads them as one.
    const std::string label = std::to_string(number) + ".";
    SetFont(cr, fonts, true, TEXT_SIZE);
    const double indent = std::max(NUMBER_INDENT, TextWidth(cr, label + " "));
    SetFont(cr, fonts, false, TEXT_SIZE);
    const std::vector<std::string> lines = Wrapped(
        cr, ExerciseText(exercise.Source->Options, exercise.Elements), CONTENT_WIDTH - indent);
    const double textHeight = static_cast<double>(lines.size()) * TEXT_SIZE * LEADING;
    pages.Reserve(textHeight + FIGURE_SIDE + EXERCISE_GAP);
    const double baseline = pages.Y + TEXT_SIZE;
    cairo_set_source_rgb(cr, 0, 0, 0);
    SetFont(cr, fonts, true, TEXT_SIZE);
    cairo_move_to(cr, MARGIN + indent - TextWidth(cr, label + " "), baseline);
    cairo_show_text(cr, label.c_str());
    SetFont(cr, fonts, false, TEXT_SIZE);
    ShowLines(cr, lines, MARGIN + indent, baseline, TEXT_SIZE);
    // An analysis of nothing leaves the frame, its ticks, the grid and the axes alone.
    FigureRequest grid = exercise.Figure;
    grid.Show = {};
    grid.Show.Grid = true;
    grid.Also.clear();
    grid.Caption.clear();
    DrawFigureAt(cr, MARGIN + indent, pages.Y + textHeight, AnalysisResults{}, grid);
    pages.Y += textHeight + FIGURE_SIDE + EXERCISE_GAP;
}

void DrawSolution(Pages& pages, const Fonts& fonts, std::size_t number,
                  const PreparedExercise& exercise) {
    cairo_t* cr = pages.Cr;
    const double column = CONTENT_WIDTH - FIGURE_SIDE - 12;
    SetFont(cr, fonts, false, SOLUTION_SIZE);
    std::vector<std::string> lines;
    for (const std::string& line : SolutionLines(exercise.Source->Options, exercise.Elements)) {
        for (std::string& part : Wrapped(cr, line, column)) {
            lines.push_back(std::move(part));
        }
    }
    const double heading = TEXT_SIZE * LEADING;
    const double textHeight = static_cast<double>(lines.size()) * SOLUTION_SIZE * LEADING;
    const double height = heading + std::max(textHeight, static_cast<double>(FIGURE_SIDE));
    pages.Reserve(height + EXERCISE_GAP);
    const double top = pages.Y;
    cairo_set_source_rgb(cr, 0, 0, 0);
    SetFont(cr, fonts, true, TEXT_SIZE);
    cairo_move_to(cr, MARGIN, top + TEXT_SIZE);
    cairo_show_text(cr, ("Esercizio " + std::to_string(number)).c_str());
    SetFont(cr, fonts, false, SOLUTION_SIZE);
    ShowLines(cr, lines, MARGIN, top + heading + SOLUTION_SIZE, SOLUTION_SIZE);
    FigureRequest figure = exercise.Figure;
    figure.Show = exercise.Source->Options.Show;
    figure.Show.Axes = figure.Show.Asymptotes = figure.Show.Foci = figure.Show.Directrices =
        figure.Show.Vertices = figure.Show.Centre = true;
    DrawFigureAt(cr, PAGE_WIDTH - MARGIN - FIGURE_SIDE, top + heading, exercise.Elements, figure);
    pages.Y += height + EXERCISE_GAP;
}

cairo_status_t AppendTo(void* bytes, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The whole document, drawn in memory.
std::optional<std::string> WorksheetPdf(const WorksheetExercises& sheet,
                                        const WorksheetOptions& options, const Fonts& fonts,
                                        std::string& bytes) {
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(AppendTo, &bytes, PAGE_WIDTH, PAGE_HEIGHT);
    const std::string title = sheet.Title.empty() ? DEFAULT_TITLE : sheet.Title;
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "travesi-conic");
    cairo_t* cr = cairo_create(surface);
    std::vector<PreparedExercise> exercises;
    for (const Exercise& exercise : sheet.Exercises) {
        exercises.push_back(Prepare(exercise, fonts));
    }
    Pages pages{cr};
    if (options.Exercises) {
        DrawHeader(pages, fonts, title, true);
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            DrawExercise(pages, fonts, i + 1, exercises[i]);
        }
    }
    if (options.Solutions) {
        if (!pages.Empty) {
            pages.NewPage();
        }
        DrawHeader(pages, fonts, title, false);
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            DrawSolution(pages, fonts, i + 1, exercises[i]);
        }
    }
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    return FinishedSurface(surface, status);
}

} // namespace

bool AsksForWorksheet(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg.starts_with("--worksheet=")) {
            return true;
        }
    }
    return false;
}

std::variant<WorksheetOptions, std::string>
ParseWorksheetArguments(const std::vector<std::string>& args) {
    WorksheetOptions options;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg.starts_with("--worksheet=")) {
            options.PdfPath = arg.substr(arg.find('=') + 1);
            if (FigureFormatOf(options.PdfPath) != FigureFormat::Pdf) {
                return "--worksheet wants a file name ending in .pdf, not \"" + options.PdfPath +
                       "\"";
            }
        } else if (arg == "--no-solutions") {
            options.Solutions = false;
        } else if (arg == "--solutions-only") {
            options.Exercises = false;
        } else if (arg.starts_with("--")) {
            return "\"" + arg + "\" does not go with --worksheet (see --help)";
        } else {
            files.push_back(arg);
        }
    }
    if (!options.Exercises && !options.Solutions) {
        return "--no-solutions and --solutions-only leave nothing to write";
    }
    if (files.size() != 1) {
        return "--worksheet wants one file of exercises, " + std::to_string(files.size()) +
               " given";
    }
    options.ExercisesPath = files.front();
    return options;
}

int RunWorksheet(const WorksheetOptions& options, std::ostream& errors) {
    std::ifstream file(options.ExercisesPath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        errors << "travesi-conic: cannot read " << options.ExercisesPath << "\n";
        return 2;
    }
    const auto read = ReadWorksheet(text.str());
    if (const WorksheetFileError* error = std::get_if<WorksheetFileError>(&read)) {
        errors << "travesi-conic: " << options.ExercisesPath << ":"
               << (error->Line > 0 ? std::to_string(error->Line) + ":" : std::string()) << " "
               << error->Message << "\n";
        return 2;
    }
    const FigureFonts figureFonts;
    std::string bytes;
    std::optional<std::string> failure =
        WorksheetPdf(std::get<WorksheetExercises>(read), options,
                     {figureFonts.Regular(), figureFonts.Bold()}, bytes);
    if (!failure) {
        // Whole or not at all, as the figures are written.
        failure =
            WriteWholeFile(options.PdfPath, [&](std::FILE* file) -> std::optional<std::string> {
                if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
                    return std::string(std::strerror(errno));
                }
                return std::nullopt;
            });
    }
    if (failure) {
        errors << "travesi-conic: cannot write " << options.PdfPath << ": " << *failure << "\n";
        return 1;
    }
    return 0;
}
