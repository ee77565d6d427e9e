#include "conic/ConicArguments.h"

#include "conic/NumberFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

// A PNG of 10000 x 10000 already takes 400 MB to draw.
constexpr int LARGEST_SIDE = 10000;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

// Four numbers in the point syntax: the comma separates them.
std::optional<FigureWindow> WindowOf(std::string_view text) {
    const std::vector<std::string_view> parts = SplitAtCommas(text);
    if (parts.size() != 4) {
        return std::nullopt;
    }
    double values[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<double> value = ParseReal(parts[i]);
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
    }
    const FigureWindow window{values[0], values[1], values[2], values[3]};
    // A span that overflows has no scale.
    if (!(window.XMin < window.XMax && window.YMin < window.YMax) ||
        !std::isfinite(window.XMax - window.XMin) || !std::isfinite(window.YMax - window.YMin)) {
        return std::nullopt;
    }
    return window;
}

std::optional<int> SideOf(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc{} || end != text.data() + text.size() || side < 1 ||
        side > LARGEST_SIDE) {
        return std::nullopt;
    }
    return side;
}

bool AddLayers(std::string_view list, FigureLayers& layers) {
    for (std::string_view name : SplitAtCommas(list)) {
        if (name == "axes") {
            layers.Axes = true;
        } else if (name == "asymptotes") {
            layers.Asymptotes = true;
        } else if (name == "foci") {
            layers.Foci = true;
        } else if (name == "directrices") {
            layers.Directrices = true;
        } else if (name == "grid") {
            layers.Grid = true;
        } else {
            return false;
        }
    }
    return true;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) {
        return false;
    }
    const std::string_view tail = text.substr(text.size() - end.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(tail[i])) != end[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<FigureFormat> FigureFormatOf(std::string_view path) {
    if (EndsWithIgnoringCase(path, ".svg")) {
        return FigureFormat::Svg;
    }
    if (EndsWithIgnoringCase(path, ".pdf")) {
        return FigureFormat::Pdf;
    }
    if (EndsWithIgnoringCase(path, ".png")) {
        return FigureFormat::Png;
    }
    return std::nullopt;
}

std::variant<ConicToolOptions, std::string>
ParseConicToolArguments(const std::vector<std::string>& args) {
    ConicToolOptions options;
    std::vector<std::string_view> terms;
    bool figureOnly = false;
    for (const std::string& argument : args) {
        const std::string_view arg = argument;
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : arg.substr(equals + 1);
        if (!arg.starts_with("--")) {
            terms.push_back(arg);
        } else if (arg == "--help") {
            options.Help = true;
        } else if (arg == "--json") {
            options.Json = true;
        } else if (arg == "--bare") {
            options.Bare = true;
            figureOnly = true;
        } else if (name == "--figure" && equals != std::string_view::npos) {
            const std::optional<FigureFormat> format = FigureFormatOf(value);
            if (!format) {
                return "--figure wants a file name ending in .svg, .pdf or .png, not " +
                       Quoted(value);
            }
            options.FigurePath = std::string(value);
            options.Format = *format;
        } else if (IsLineOption(name) && equals != std::string_view::npos) {
            if (const auto error = AddLineOption(name, value, options.Lines)) {
                return *error;
            }
        } else if (name == "--window" && equals != std::string_view::npos) {
            options.Window = WindowOf(value);
            if (!options.Window) {
                return "--window wants XMIN,XMAX,YMIN,YMAX with XMIN < XMAX and YMIN < YMAX, not " +
                       Quoted(value);
            }
            figureOnly = true;
        } else if (name == "--size" && equals != std::string_view::npos) {
            const std::size_t x = value.find('x');
            const std::optional<int> width = SideOf(value.substr(0, x));
            const std::optional<int> height =
                x == std::string_view::npos ? std::nullopt : SideOf(value.substr(x + 1));
            if (!width || !height) {
                return "--size wants WxH, each from 1 to " + std::to_string(LARGEST_SIDE) +
                       ", not " + Quoted(value);
            }
            options.Width = *width;
            options.Height = *height;
            figureOnly = true;
        } else if (name == "--show" && equals != std::string_view::npos) {
            if (!AddLayers(value, options.Show)) {
                return "--show wants a list of axes, asymptotes, foci, directrices, grid, not " +
                       Quoted(value);
            }
            figureOnly = true;
        } else {
            return "unknown option " + Quoted(arg) + " (see --help)";
        }
    }
    if (options.Help) {
        return options;
    }
    if (terms.size() != options.Terms.size()) {
        return "six coefficients wanted (x2 xy y2 x y const), " + std::to_string(terms.size()) +
               " given (see --help)";
    }
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const std::optional<double> value = ParseReal(terms[i], DecimalMark::PointOrComma);
        if (!value) {
            return std::string("coefficient ") + COEFFICIENT_NAMES[i] + ": " + Quoted(terms[i]) +
                   " is not a number";
        }
        options.Terms[i] = std::fabs(*value) < EPS_ZERO ? 0.0 : *value;
    }
    if (figureOnly && !options.FigurePath) {
        return "--window, --size, --show and --bare describe a figure: --figure=FILE is missing";
    }
    return options;
}

ConicMatrix MatrixOf(const Coefficients& t) {
    const double a12 = t[1] / 2, a13 = t[3] / 2, a23 = t[4] / 2;
    return {t[0], a12, a13, a12, t[2], a23, a13, a23, t[5]};
}

std::string ConicToolUsage() {
    std::ostringstream text;
    text << "usage: travesi-conic [OPTIONS] A B C D E F\n"
            "The analysis of the conic A x² + B xy + C y² + D x + E y + F = 0, as TRAVESI makes "
            "it.\n"
            "Each coefficient in the program's syntax (a comma may stand for the decimal point); "
            "below 1e-10 in magnitude it is 0.\n"
            "A negative number is a coefficient: options start with \"--\".\n"
            "\n"
            "  (no option)        the analysis as text, in Italian, one fact per line\n"
            "  --json             the analysis as one JSON object\n"
            "  --figure=FILE      also draw the conic into FILE: .svg, .pdf or .png\n"
            "  --window=XMIN,XMAX,YMIN,YMAX\n"
            "                     the part of the plane drawn (default: around the conic, equal "
            "units)\n"
            "  --size=WxH         the figure's size, pixels for PNG, points for SVG and PDF "
            "(default 800x800)\n"
            "  --show=LIST        add any of axes, asymptotes, foci, directrices, grid\n"
            "  --bare             the conic alone, the window filling the whole figure\n"
         << LineOptionsUsage()
         << "  --help             this text\n"
            "\n"
            "Exit codes: 0 done; 1 the figure could not be written; 2 bad arguments.\n";
    return text.str();
}
