#include "ToolRun.h"
#include "conic/ConicFigure.h"
#include "conic/FigureStyle.h"
#include "support/Session.h"

#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <expat.h>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// One text of the figure as cairo writes it into an SVG: a group of glyphs in one fill.
struct GlyphRun {
    Colour Fill{-1, -1, -1};
    std::vector<PlanePoint> Glyphs;
};

struct SvgTexts {
    std::vector<GlyphRun> Runs;
    std::vector<int> Open; // the run of each open group, or -1
};

Colour FillOf(const std::string& style) {
    static const std::regex fill(R"(fill:rgb\(([0-9.]+)%,([0-9.]+)%,([0-9.]+)%\))");
    std::smatch match;
    if (!std::regex_search(style, match, fill)) {
        return {-1, -1, -1};
    }
    return {std::stod(match[1]) / 100, std::stod(match[2]) / 100, std::stod(match[3]) / 100};
}

std::vector<GlyphRun> GlyphRunsOf(const fs::path& svg) {
    const std::string text = FileText(svg);
    SvgTexts texts;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &texts);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto& t = *static_cast<SvgTexts*>(data);
            const std::string element = name;
            auto attribute = [&](const char* wanted) {
                for (int i = 0; attributes[i]; i += 2) {
                    if (std::string(attributes[i]) == wanted) {
                        return std::string(attributes[i + 1]);
                    }
                }
                return std::string();
            };
            if (element == "g") {
                t.Open.push_back(static_cast<int>(t.Runs.size()));
                t.Runs.push_back({FillOf(attribute("style")), {}});
            } else if (element == "use" && !t.Open.empty()) {
                t.Runs[static_cast<std::size_t>(t.Open.back())].Glyphs.push_back(
                    {std::stod(attribute("x")), std::stod(attribute("y"))});
            }
        },
        [](void* data, const XML_Char* name) {
            auto& t = *static_cast<SvgTexts*>(data);
            if (std::string(name) == "g") {
                t.Open.pop_back();
            }
        });
    EXPECT_EQ(XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1), XML_STATUS_OK);
    XML_ParserFree(parser);
    std::vector<GlyphRun> runs;
    for (GlyphRun& run : texts.Runs) {
        if (!run.Glyphs.empty()) {
            runs.push_back(std::move(run));
        }
    }
    return runs;
}

bool Near(Colour a, Colour b) {
    return std::fabs(a.R - b.R) < 0.01 && std::fabs(a.G - b.G) < 0.01 &&
           std::fabs(a.B - b.B) < 0.01;
}

std::string Window(const FigureWindow& w) {
    char text[128];
    std::snprintf(text, sizeof text, "--window=%.17g,%.17g,%.17g,%.17g", w.XMin, w.XMax, w.YMin,
                  w.YMax);
    return text;
}

struct Expected {
    const char* Name;
    PlanePoint At; // or a point of the line
    Colour Ink;
    bool OnLine = false;
    PlanePoint Direction{}; // of the line
};

TEST(LabelledFigure, NamesEachElementBesideItInItsColour) {
    const double sqrt3 = std::sqrt(3.0), sqrt2 = std::sqrt(2.0);
    struct FigureCase {
        const char* Conic;
        std::vector<std::string> Terms;
        std::vector<Expected> Labels;
    };
    const FigureCase cases[] = {
        {"ellipse",
         {"1", "0", "4", "0", "0", "-4"},
         {{"F1", {sqrt3, 0}, FOCI},
          {"F2", {-sqrt3, 0}, FOCI},
          {"A1", {2, 0}, INK},
          {"A2", {-2, 0}, INK},
          {"B1", {0, 1}, INK},
          {"B2", {0, -1}, INK},
          {"C", {0, 0}, INK},
          {"d1", {4 / sqrt3, 0}, DIRECTRICES, true, {0, 1}},
          {"d2", {-4 / sqrt3, 0}, DIRECTRICES, true, {0, 1}}}},
        {"hyperbola",
         {"1", "0", "-1", "0", "0", "-1"},
         {{"F1", {sqrt2, 0}, FOCI},
          {"V1", {1, 0}, INK},
          {"V2", {-1, 0}, INK},
          {"a1", {0, 0}, ASYMPTOTES, true, {1, 1}},
          {"a2", {0, 0}, ASYMPTOTES, true, {1, -1}}}},
        {"parabola", {"0", "0", "1", "-4", "0", "0"}, {{"F", {1, 0}, FOCI}, {"V", {0, 0}, INK}}},
    };
    const TempDir folder;
    const FigureWindow window{-3, 3, -3, 3};
    const int side = 400;
    const FigureArea area = PlotAreaOf(side, side, false);
    auto X = [&](double x) { return area.Left + (x - window.XMin) / 6 * area.Width; };
    auto Y = [&](double y) { return area.Top + (window.YMax - y) / 6 * area.Height; };
    // A name is within two of its letters of its element.
    const double near = 2 * FontSizeOf(ScaleOf(side, side));
    for (const FigureCase& c : cases) {
        const fs::path svg = folder / "labels.svg";
        std::vector<std::string> args{"--figure=" + svg.string(), "--size=400x400",
                                      "--show=foci,vertices,centre,directrices,asymptotes",
                                      Window(window)};
        args.insert(args.end(), c.Terms.begin(), c.Terms.end());
        const ToolRun run = RunConicTool(args);
        ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
        const std::vector<GlyphRun> runs = GlyphRunsOf(svg);
        for (const Expected& label : c.Labels) {
            const bool found = std::any_of(runs.begin(), runs.end(), [&](const GlyphRun& r) {
                if (!Near(r.Fill, label.Ink) || r.Glyphs.size() != std::strlen(label.Name)) {
                    return false;
                }
                const PlanePoint g = r.Glyphs.front();
                const double x = X(label.At.X), y = Y(label.At.Y);
                if (!label.OnLine) {
                    return std::hypot(g.X - x, g.Y - y) < near;
                }
                // Its distance from the line, in the figure's points.
                const double dx = label.Direction.X, dy = -label.Direction.Y;
                return std::fabs((g.X - x) * dy - (g.Y - y) * dx) / std::hypot(dx, dy) < near;
            });
            EXPECT_TRUE(found) << c.Conic << ": " << label.Name;
        }
    }
}

// The words of a PDF with their boxes, as pdftotext finds them.
struct Word {
    std::string Text;
    double XMin, YMin, XMax, YMax;
};

std::vector<Word> WordsOf(const fs::path& pdf) {
    const ToolRun run = RunProgram("pdftotext", {"-bbox", pdf.string(), "-"});
    EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
    static const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(run.Stdout.begin(), run.Stdout.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        words.push_back({m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    return words;
}

TEST(LabelledFigure, TickLabelsStayInsideTheImageForAnyWidthOfWindow) {
    const TempDir folder;
    const double centres[] = {0, 1, -7e9};
    for (double width = 1e-6; width <= 1.01e10; width *= 10) {
        for (double centre : centres) {
            for (const char* size : {"800x800", "300x200"}) {
                const FigureWindow w{centre - width / 2, centre + width / 2, -width / 3, width / 2};
                const fs::path pdf = folder / "ticks.pdf";
                const std::string label = std::string(size) + " " + Window(w);
                const ToolRun run =
                    RunConicTool({"--figure=" + pdf.string(), std::string("--size=") + size,
                                  Window(w), "1", "0", "1", "0", "0", "-1"});
                ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
                const std::vector<Word> words = WordsOf(pdf);
                const double pageWidth = std::stod(size),
                             pageHeight = std::stod(std::strchr(size, 'x') + 1);
                // The caption, "x" and "y" and at least two labels on each axis.
                EXPECT_GE(words.size(), 8u) << label;
                for (const Word& word : words) {
                    EXPECT_TRUE(word.XMin >= 0 && word.YMin >= 0 && word.XMax <= pageWidth &&
                                word.YMax <= pageHeight)
                        << label << ": " << word.Text << " at " << word.XMin << ".." << word.XMax;
                }
            }
        }
    }
}

TEST(LabelledFigure, FurtherConicsTakeColoursOfTheirOwn) {
    // Circles of radius 1 to 7 about the origin, each crossing the positive x axis.
    const TempDir folder;
    const fs::path png = folder / "circles.png";
    std::vector<std::string> args{"--figure=" + png.string(), "--bare", "--size=800x800",
                                  "--window=-8,8,-8,8"};
    for (int radius = 2; radius <= 7; ++radius) {
        args.push_back("--also=1 0 1 0 0 -" + std::to_string(radius * radius));
    }
    for (const char* term : {"1", "0", "1", "0", "0", "-1"}) {
        args.emplace_back(term);
    }
    const ToolRun run = RunConicTool(args);
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::array<int, 3>> colours;
    for (int radius = 1; radius <= 7; ++radius) {
        // Where the circle crosses y = 0, the pixel inside its stroke of 2.
        const int x = 400 + radius * 50, y = 399;
        std::uint32_t pixel;
        std::memcpy(&pixel, data + y * stride + 4 * x, 4);
        ASSERT_GT(pixel >> 24, 250u) << radius;
        colours.push_back({static_cast<int>((pixel >> 16) & 255),
                           static_cast<int>((pixel >> 8) & 255), static_cast<int>(pixel & 255)});
    }
    cairo_surface_destroy(surface);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = i + 1; j < colours.size(); ++j) {
            const int difference = std::abs(colours[i][0] - colours[j][0]) +
                                   std::abs(colours[i][1] - colours[j][1]) +
                                   std::abs(colours[i][2] - colours[j][2]);
            EXPECT_GT(difference, 60) << "radius " << i + 1 << " and " << j + 1;
        }
    }
    const ToolRun tooMany =
        RunConicTool({"--figure=x.png", "--also=1 0 1 0 0 -1", "--also=1 0 1 0 0 -1",
                      "--also=1 0 1 0 0 -1", "--also=1 0 1 0 0 -1", "--also=1 0 1 0 0 -1",
                      "--also=1 0 1 0 0 -1", "--also=1 0 1 0 0 -1", "1", "0", "1", "0", "0", "-1"});
    EXPECT_EQ(tooMany.ExitCode, 2);
    EXPECT_EQ(tooMany.Stderr, "travesi-conic: --also: at most 6 further conics on one figure\n");
    EXPECT_EQ(
        RunConicTool({"--figure=x.png", "--also=1 0 1", "1", "0", "1", "0", "0", "-1"}).Stderr,
        "travesi-conic: --also wants 'A B C D E F': six coefficients wanted (x2 xy y2 x y "
        "const), 3 given\n");
}

TEST(LabelledFigure, TheLegendNamesEachConicByItsEquation) {
    const TempDir folder;
    const fs::path pdf = folder / "legend.pdf";
    const ToolRun run = RunConicTool({"--figure=" + pdf.string(), "--show=asymptotes,foci",
                                      "--also=1 0 1 0 0 -4", "1", "0", "-1", "0", "0", "-1"});
    ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
    const ToolRun text = RunProgram("pdftotext", {pdf.string(), "-"});
    for (const char* entry : {"x² - y² - 1 = 0", "x² + y² - 4 = 0", "asintoti", "fuochi"}) {
        EXPECT_NE(text.Stdout.find(entry), std::string::npos) << entry << "\n" << text.Stdout;
    }
    EXPECT_EQ(text.Stdout.find("direttrici"), std::string::npos);
}

} // namespace
