#include "ToolRun.h"
#include "conic/ConicArguments.h"
#include "support/FileSizeLimit.h"
#include "support/Session.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <expat.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> WithTerms(std::vector<std::string> options, const Coefficients& t) {
    for (double term : t) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", term);
        options.emplace_back(text);
    }
    return options;
}

TEST(ConicTool, RefusesBadArgumentsWithOneLineAndNoOutput) {
    const std::vector<std::string> bad[] = {
        {"1", "0", "uno", "0", "0", "0"},
        {"1", "0", "1"},
        {"--colour", "1", "0", "1", "0", "0", "-1"},
        {"--figure=conic.gif", "1", "0", "1", "0", "0", "-1"},
        {"--bare", "1", "0", "1", "0", "0", "-1"},
    };
    for (const auto& args : bad) {
        const ToolRun run = RunConicTool(args);
        EXPECT_EQ(run.ExitCode, 2) << args[0];
        EXPECT_EQ(run.Stdout, "") << args[0];
        EXPECT_EQ(run.Stderr.rfind("travesi-conic: ", 0), 0u) << run.Stderr;
        EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 1) << run.Stderr;
    }
    EXPECT_NE(RunConicTool(bad[0]).Stderr.find("y2: \"uno\""), std::string::npos);
}

TEST(ConicTool, HelpExplainsEveryOption) {
    const ToolRun run = RunConicTool({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    for (const char* option :
         {"--json", "--figure=", "--window=", "--size=", "--show=", "--bare", "--help",
          "--also=", "--worksheet=", "--no-solutions", "--solutions-only"}) {
        EXPECT_NE(run.Stdout.find(option), std::string::npos) << option;
    }
}

TEST(ConicTool, WritesTheAnalysisAsItalianTextByDefault) {
    const ToolRun run = RunConicTool({"1", "0", "4", "0", "0", "-4"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Stdout, "Equazione: x² + 4y² - 4 = 0\n"
                          "Conica: ELLISSE\n"
                          "Determinante della matrice: -16\n"
                          "det A33: 4\n"
                          "Asse maggiore: y = 0\n"
                          "Asse minore: x = 0\n"
                          "Centro: (0 ; 0)\n"
                          "Semiasse maggiore a = 2\n"
                          "Semiasse minore b = 1\n"
                          "Semidistanza focale c = √3 ≈ 1.7320508076\n"
                          "Eccentricità e = c / a = √3/2 ≈ 0.86602540378\n"
                          "Fuoco F1: (√3 ; 0) ≈ (1.7320508076 ; 0)\n"
                          "Fuoco F2: (-√3 ; 0) ≈ (-1.7320508076 ; 0)\n"
                          "Vertice A1 (asse maggiore): (2 ; 0)\n"
                          "Vertice A2 (asse maggiore): (-2 ; 0)\n"
                          "Vertice B1 (asse minore): (0 ; 1)\n"
                          "Vertice B2 (asse minore): (0 ; -1)\n"
                          "Direttrice di F1: x = 4√3/3 ≈ x = 2.3094010768\n"
                          "Direttrice di F2: x = -4√3/3 ≈ x = -2.3094010768\n"
                          "Equazione ridotta: X²/4 + Y² = 1\n"
                          "Angolo dell'asse maggiore con x: 0°\n");
    EXPECT_EQ(run.Stderr, "");
    const ToolRun lines = RunConicTool({"1", "0", "-1", "0", "0", "0"});
    EXPECT_NE(lines.Stdout.find("Punto comune delle rette: (0 ; 0)\nRetta: y = x\n"
                                "Retta: y = -x\n"),
              std::string::npos)
        << lines.Stdout;
    const ToolRun imaginary = RunConicTool({"1", "0", "1", "0", "0", "1"});
    EXPECT_EQ(imaginary.Stdout.find("Centro"), std::string::npos) << imaginary.Stdout;
    EXPECT_NE(lines.Stdout.find("fuochi"), std::string::npos);
}

// The kind of the report on the analysis screen of the demo edition.
std::string KindOfReport(const std::vector<std::string>& rows) {
    auto shows = [&](const char* text) {
        return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
            return row.find(text) != std::string::npos;
        });
    };
    const std::pair<const char*, const char*> texts[] = {
        {"IPERBOLE DEGENERE", "intersecting-lines"},
        {"IPERBOLE", "hyperbola"},
        {"contata due volte", "double-line"},
        {"PARABOLA DEGENERE", "parallel-lines"},
        {"PARABOLA", "parabola"},
        {"ELLISSE DEGENERE", "point"},
        {"CIRCONFERENZA", "circle"},
        {"ELLISSE", "ellipse"},
        {"OVERFLOW !", "overflow"},
        {"primo grado", "line"},
        {"non contiene", "no-solutions"},
        {"tutti i punti del piano", "whole-plane"},
        {"INSIEME VUOTO", "empty-set"},
    };
    for (const auto& [text, kind] : texts) {
        if (shows(text)) {
            return kind;
        }
    }
    return "(no report)";
}

TEST(ConicTool, KindIsTheFullEditionsOwnReportEvenAtTheOldTolerance) {
    // x^2 + 2xy + c y^2 + 3x + 4y + f = 0: DetA33 = c - 1 and MatrixDet = f (c - 1) - 2.25 c
    // + 2, which the demo zeroes below 1e-10; the full edition and the tool take them exactly.
    struct DemoCase {
        const char* C;
        const char* F;
        const char* ToolF; // the same value as the tool reads it
    };
    const DemoCase cases[] = {
        {"0", "0", "0"},
        {"0", "2", "2"},
        {"0", "2.00000000005", "2,00000000005"},
        {"0", "2.0000000002", "2.0000000002"},
        {"1", "0", "0"},
        {"1.00000000005", "7", "7"},
        {"0.99999999995", "7", "7"},
        {"1.0000000002", "0", "0"},
        {"0.9999999998", "0", "0"},
        {"2", "0", "0"},
        {"2", "2.5", "2,5"},
        {"2", "2.50000000001", "2.50000000001"},
        {"2", "2.5000000003", "2.5000000003"},
        {"2", "2.4999999997", "2.4999999997"},
        {"2", "3", "3"},
        {"0.00000000005", "0", "0"},
        {"1e63", "-1e63", "-1e63"},
    };
    for (const DemoCase& c : cases) {
        const std::string label = std::string("c = ") + c.C + ", f = " + c.F;
        Session session =
            RunSession("x1<Enter>2<Enter>" + std::string(c.C) + "<Enter>3<Enter>4<Enter>" + c.F +
                           "<Enter>s<dump:analysis> 6",
                       {"--edition=full"});
        const std::string reported = KindOfReport(session.Rows("analysis"));
        fs::remove_all(session.DumpDir);
        const ToolRun run = RunConicTool({"--json", "1", "2", c.C, "3", "4", c.ToolF});
        ASSERT_EQ(run.ExitCode, 0) << label << run.Stderr;
        EXPECT_EQ(nlohmann::json::parse(run.Stdout)["kind"], reported) << label;
    }
}

// Pixels as cairo holds them: premultiplied ARGB.
struct Image {
    int Width = 0, Height = 0;
    std::vector<std::uint32_t> Pixels;
    std::uint32_t Pixel(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y * Width + x)];
    }
    std::uint8_t At(int x, int y) const { return static_cast<std::uint8_t>(Pixel(x, y) >> 24); }
    int Channel(int x, int y, int shift) const {
        return static_cast<int>(Pixel(x, y) >> shift) & 255;
    }
};

Image ReadPng(const fs::path& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    Image image;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        image.Width = cairo_image_surface_get_width(surface);
        image.Height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        for (int y = 0; y < image.Height; ++y) {
            for (int x = 0; x < image.Width; ++x) {
                std::uint32_t pixel;
                std::memcpy(&pixel, data + y * stride + 4 * x, 4);
                image.Pixels.push_back(pixel);
            }
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

// Points of the conic found without the tool: the real roots of the equation on every
// pixel column and every pixel row of the image.
std::vector<PlanePoint> CurvePixels(const Coefficients& t, FigureWindow w, int width, int height) {
    std::vector<PlanePoint> points;
    auto roots = [&](double a, double b, double c, auto add) {
        if (a == 0) {
            if (b != 0) {
                add(-c / b);
            }
            return;
        }
        const double d = b * b - 4 * a * c;
        if (d >= 0) {
            add((-b + std::sqrt(d)) / (2 * a));
            add((-b - std::sqrt(d)) / (2 * a));
        }
    };
    auto column = [&](double x) { return (x - w.XMin) / (w.XMax - w.XMin) * width; };
    auto row = [&](double y) { return (w.YMax - y) / (w.YMax - w.YMin) * height; };
    for (int i = 0; i < width; ++i) {
        const double x = w.XMin + (i + 0.5) / width * (w.XMax - w.XMin);
        roots(t[2], t[1] * x + t[4], t[0] * x * x + t[3] * x + t[5], [&](double y) {
            points.push_back({i + 0.5, row(y)});
        });
    }
    for (int j = 0; j < height; ++j) {
        const double y = w.YMax - (j + 0.5) / height * (w.YMax - w.YMin);
        roots(t[0], t[1] * y + t[3], t[2] * y * y + t[4] * y + t[5], [&](double x) {
            points.push_back({column(x), j + 0.5});
        });
    }
    return points;
}

fs::path Figure(const fs::path& folder, const std::string& name, std::vector<std::string> options,
                const Coefficients& terms) {
    const fs::path path = folder / name;
    options.push_back("--figure=" + path.string());
    const ToolRun run = RunConicTool(WithTerms(options, terms));
    EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
    return path;
}

TEST(ConicTool, ABarePngInksTheWholeCurveInTheWindowAndNothingElse) {
    struct BareCase {
        const char* Equation;
        Coefficients Terms;
        FigureWindow Window;
    };
    const BareCase cases[] = {
        {"rotated ellipse", {1, 2, 3, -4, 0, -4}, {-5, 12, -9, 8}},
        {"hyperbola, both branches", {1, 2, 0, 3, 4, 0}, {-6, 2, -4, 5}},
        {"rotated parabola", {1, 2, 1, 3, 4, 0}, {-10, 4, -4, 10}},
        {"circle, unequal units", {1, 0, 1, 0, 0, -4}, {-3, 3, -2.5, 2.5}},
    };
    const TempDir folder;
    const int width = 300, height = 240;
    for (const BareCase& c : cases) {
        const FigureWindow& w = c.Window;
        char window[128];
        std::snprintf(window, sizeof window, "--window=%.17g,%.17g,%.17g,%.17g", w.XMin, w.XMax,
                      w.YMin, w.YMax);
        const Image image =
            ReadPng(Figure(folder, "bare.png", {"--bare", "--size=300x240", window}, c.Terms));
        ASSERT_EQ(image.Width, width) << c.Equation;
        ASSERT_EQ(image.Height, height) << c.Equation;
        const std::vector<PlanePoint> curve = CurvePixels(c.Terms, w, width, height);
        auto nearestCurve = [&](double x, double y) {
            double nearest = INFINITY;
            for (const PlanePoint& p : curve) {
                nearest = std::min(nearest, std::hypot(p.X - x, p.Y - y));
            }
            return nearest;
        };
        int inked = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (image.At(x, y) > 0) {
                    ++inked;
                    EXPECT_LT(nearestCurve(x + 0.5, y + 0.5), 2.5)
                        << c.Equation << " at " << x << ", " << y;
                }
            }
        }
        EXPECT_GT(inked, width) << c.Equation;
        for (const PlanePoint& p : curve) {
            const int x = static_cast<int>(p.X), y = static_cast<int>(p.Y);
            if (x >= 0 && x < width && y >= 0 && y < height) {
                EXPECT_GT(image.At(x, y), 60) << c.Equation << " at " << x << ", " << y;
            }
        }
    }
}

TEST(ConicTool, ADoubleLineAndAPointAreDrawn) {
    const TempDir folder;
    const Image line =
        ReadPng(Figure(folder, "line.png", {"--bare", "--size=100x100"}, {1, -2, 1, 0, 0, 0}));
    const Image point =
        ReadPng(Figure(folder, "point.png", {"--bare", "--size=100x100"}, {1, 0, 1, -2, -4, 5}));
    ASSERT_EQ(line.Width, 100);
    ASSERT_EQ(point.Width, 100);
    // y = x through the middle; the point (1, 2) in the middle of its own window.
    for (int i = 5; i < 95; ++i) {
        EXPECT_GT(line.At(i, 99 - i), 60) << i;
    }
    EXPECT_GT(point.At(50, 50), 200);
    EXPECT_EQ(point.At(10, 10), 0);
}

struct SvgSummary {
    std::string Root, Width, Height;
    int Paths = 0;
};

SvgSummary ParseSvg(const std::string& text) {
    SvgSummary summary;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &summary);
    XML_SetStartElementHandler(parser,
                               [](void* data, const XML_Char* name, const XML_Char** attributes) {
                                   auto& s = *static_cast<SvgSummary*>(data);
                                   const std::string element = name;
                                   if (s.Root.empty()) {
                                       s.Root = element;
                                       for (int i = 0; attributes[i]; i += 2) {
                                           const std::string attribute = attributes[i];
                                           if (attribute == "width") {
                                               s.Width = attributes[i + 1];
                                           } else if (attribute == "height") {
                                               s.Height = attributes[i + 1];
                                           }
                                       }
                                   }
                                   s.Paths += element == "path";
                               });
    const bool parsed =
        XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed ? summary : SvgSummary{};
}

TEST(ConicTool, WritesSvgPdfAndPngFiguresThatReadBack) {
    const TempDir folder;
    const Coefficients hyperbola{1, 2, 0, 3, 4, 0};
    const std::vector<std::string> options{"--size=320x200", "--show=axes,asymptotes,foci,grid"};

    const SvgSummary svg = ParseSvg(FileText(Figure(folder, "h.svg", options, hyperbola)));
    EXPECT_EQ(svg.Root, "svg");
    EXPECT_EQ(svg.Width, "320pt");
    EXPECT_EQ(svg.Height, "200pt");
    EXPECT_GT(svg.Paths, 3);

    const fs::path pdf = Figure(folder, "h.PDF", options, hyperbola);
    EXPECT_EQ(FileText(pdf).substr(0, 5), "%PDF-");
    const ToolRun info = RunProgram("pdfinfo", {pdf.string()});
    ASSERT_EQ(info.ExitCode, 0) << info.Stderr;
    EXPECT_TRUE(std::regex_search(info.Stdout, std::regex("Pages: +1\n"))) << info.Stdout;
    EXPECT_TRUE(std::regex_search(info.Stdout, std::regex("Page size: +320 x 200 pts")));

    const Image png = ReadPng(Figure(folder, "h.png", options, hyperbola));
    EXPECT_EQ(png.Width, 320);
    EXPECT_EQ(png.Height, 200);
    EXPECT_EQ(png.At(0, 0), 255); // a white page around the frame

    // The curve is blue, and nothing of the default drawing is red: no channel swapped.
    const Image plain = ReadPng(Figure(folder, "plain.png", {"--size=200x200"}, hyperbola));
    int blue = 0, red = 0;
    for (int y = 0; y < plain.Height; ++y) {
        for (int x = 0; x < plain.Width; ++x) {
            const int difference = plain.Channel(x, y, 0) - plain.Channel(x, y, 16);
            blue += difference > 100;
            red += difference < -100;
        }
    }
    EXPECT_GT(blue, 100);
    EXPECT_EQ(red, 0);
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"h.PDF", "h.png", "h.svg", "plain.png"}));
}

TEST(ConicTool, AFigureThatCannotBeWrittenLeavesNoFile) {
    const TempDir folder;
    fs::create_directory(folder / "taken.png");
    const std::string targets[] = {(folder / "missing" / "c.png").string(),
                                   (folder / "taken.png").string()};
    for (const std::string& target : targets) {
        const ToolRun run = RunConicTool({"--figure=" + target, "1", "0", "1", "0", "0", "-1"});
        EXPECT_EQ(run.ExitCode, 1) << target;
        EXPECT_EQ(run.Stderr.rfind("travesi-conic: cannot write " + target + ": ", 0), 0u)
            << run.Stderr;
        EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 1) << run.Stderr;
    }
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"taken.png"});
    EXPECT_TRUE(fs::is_empty(folder / "taken.png"));
}

// Past a file-size limit, as on a full disk, and over a read-only file, the tool says so in
// one line and exit code 1; the old figure stays as it was and nothing else is left.
TEST(ConicTool, AFigureOverAnOldOneIsWrittenWholeOrNotAtAll) {
    const TempDir folder;
    const fs::path kept = folder / "kept.svg", readOnly = folder / "ro.svg";
    std::ofstream(kept) << "old";
    std::ofstream(readOnly) << "old";
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    const ToolRun limited = [&] {
        const FileSizeLimit limit(4096); // more than the text, less than the figure
        return RunConicTool({"--figure=" + kept.string(), "1", "0", "1", "0", "0", "-1"});
    }();
    const ToolRun refused =
        RunConicTool({"--figure=" + readOnly.string(), "1", "0", "1", "0", "0", "-1"});
    for (const auto& [run, target] : {std::pair{limited, kept}, {refused, readOnly}}) {
        EXPECT_EQ(run.ExitCode, 1) << target;
        EXPECT_EQ(run.Stderr.rfind("travesi-conic: cannot write " + target.string() + ": ", 0), 0u)
            << run.Stderr;
        EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 1) << run.Stderr;
        EXPECT_TRUE(FileText(target) == "old") << target;
    }
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"kept.svg", "ro.svg"}));
}

} // namespace
