#include "conic/ConicArguments.h"

#include "conic/ArgumentWords.h"
#include "conic/ConditionArguments.h"
#include "conic/ExactNumber.h"
#include "conic/NumberFormat.h"
#include "conic/PencilArguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// A PNG of 10000 x 10000 already takes 400 MB to draw.
constexpr int LARGEST_SIDE = 10000;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Why a coefficient is refused: a text of digits, signs, points and an exponent that C reads
// whole is a number out of the program's reach, beyond the largest double or with an
// exponent past 63 either way. The numeric locale is never changed from "C".
std::string WhyNotACoefficient(std::string_view text) {
    std::string pointed(text);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    if (pointed.find_first_not_of(" +-.0123456789eE") == std::string::npos) {
        char* end = nullptr;
        const double value = std::strtod(pointed.c_str(), &end);
        if (end != pointed.c_str() && *end == '\0') {
            return std::isinf(value) ? "is too large: beyond the largest double, about 1.8e308"
                                     : "has an exponent outside -63 to 63";
        }
    }
    return "is not a number";
}

// Four numbers in the point syntax: the comma separates them.
std::optional<FigureWindow> WindowOf(std::string_view text) {
    const std::vector<std::string_view> parts = SplitAt(text, ',');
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

// The number must fill the whole text: "800px" stops early and is refused, as are a leading space,
// a plus sign and a value too large for int.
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
    for (std::string_view name : SplitAt(list, ',')) {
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
        } else if (name == "vertices") {
            layers.Vertices = true;
        } else if (name == "centre") {
            layers.Centre = true;
        } else {
            return false;
        }
    }
    return true;
}

// Only text is lowered, so end must be given in lower case.
bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) {
        return false;
    }
    const std::string_view tail = text.substr(text.size() - end.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        // The cast is needed because tolower is undefined for negative values, which a plain char
        // can hold in a non-ASCII name.
        if (std::tolower(static_cast<unsigned char>(tail[i])) != end[i]) {
            return false;
        }
    }
    return true;
}

// Six coefficients in the program's syntax into `terms`; what is wrong otherwise.
// Six coefficients in the program's syntax, as doubles and exactly as typed; a value below
// EPS_ZERO in magnitude is 0 in both.
std::optional<std::string> ReadTerms(const std::vector<std::string_view>& words,
                                     Coefficients& terms, ExactTerms& exact) {
    if (words.size() != terms.size()) {
        return "six coefficients wanted (x2 xy y2 x y const), " + std::to_string(words.size()) +
               " given";
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::optional<double> value = ParseReal(words[i], DecimalMark::PointOrComma);
        if (!value) {
            return std::string("coefficient ") + COEFFICIENT_NAMES[i] + ": " + Quoted(words[i]) +
                   " " + WhyNotACoefficient(words[i]);
        }
        const bool zero = std::fabs(*value) < EPS_ZERO;
        terms[i] = zero ? 0.0 : *value;
        exact[i] = zero ? Rational(0) : *ParseRational(words[i], DecimalMark::PointOrComma);
    }
    return std::nullopt;
}

std::optional<std::string> ReadTerms(const std::vector<std::string_view>& words,
                                     Coefficients& terms) {
    ExactTerms exact;
    return ReadTerms(words, terms, exact);
}

} // namespace

// Only the ending counts: "plot.SVG" is an SVG, and "a.svg.png" a PNG.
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
    std::map<std::string, std::string, std::less<>> conditions;
    std::map<std::string, std::string, std::less<>> pencilOptions;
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
        } else if (arg == "--steps") {
            options.Steps = true;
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
                return "--show wants a list of axes, asymptotes, foci, directrices, grid, "
                       "vertices, centre, not " +
                       Quoted(value);
            }
            figureOnly = true;
        } else if (IsConditionOption(name) && equals != std::string_view::npos) {
            conditions[std::string(name)] = std::string(value);
        } else if (IsPencilOption(name) && equals != std::string_view::npos) {
            pencilOptions[std::string(name)] = std::string(value);
        } else if (name == "--also" && equals != std::string_view::npos) {
            if (options.Also.size() == MOST_FURTHER_CONICS) {
                return "--also: at most " + std::to_string(MOST_FURTHER_CONICS) +
                       " further conics on one figure";
            }
            if (const auto error = ReadTerms(WordsOf(value), options.Also.emplace_back())) {
                return "--also wants 'A B C D E F': " + *error;
            }
            figureOnly = true;
        } else {
            return "unknown option " + Quoted(arg) + " (see --help)";
        }
    }
    if (options.Help) {
        return options;
    }
    if (!pencilOptions.empty()) {
        auto request = PencilRequestOf(pencilOptions);
        if (const std::string* error = std::get_if<std::string>(&request)) {
            return *error;
        }
        options.Pencil = std::make_shared<const PencilRequest>(std::get<PencilRequest>(request));
    }
    if (options.Pencil && options.Pencil->Of) {
        if (!terms.empty() || !conditions.empty()) {
            return "--pencil names the conics: no coefficients and no --from beside it";
        }
        options.Exact = options.Pencil->Of->First;
        for (std::size_t i = 0; i < options.Terms.size(); ++i) {
            options.Terms[i] = ToDouble(options.Exact[i]);
        }
    } else if (!conditions.empty()) {
        if (!terms.empty()) {
            return "either six coefficients or --from, not both (see --help)";
        }
        auto found = ConicFromConditionOptions(conditions);
        if (const std::string* error = std::get_if<std::string>(&found)) {
            return *error;
        }
        options.From = std::make_shared<const FoundCondition>(std::get<FoundCondition>(found));
        options.Exact = options.From->Conic.Terms;
        for (std::size_t i = 0; i < options.Terms.size(); ++i) {
            options.Terms[i] = ToDouble(options.Exact[i]);
        }
    } else if (terms.size() == 1 && !ParseReal(terms[0], DecimalMark::PointOrComma)) {
        // One argument that is not a number is the equation itself.
        auto typed = ReadTypedEquation(terms[0]);
        if (const std::string* refusal = std::get_if<std::string>(&typed)) {
            return *refusal;
        }
        options.Equation = std::get<TypedEquation>(std::move(typed));
        for (std::size_t i = 0; i < options.Terms.size(); ++i) {
            // As for a typed coefficient, a value below the tolerance is 0.
            const Rational& exact = options.Equation->Terms[i];
            const bool zero = std::fabs(ToDouble(exact)) < EPS_ZERO;
            options.Terms[i] = zero ? 0.0 : ToDouble(exact);
            options.Exact[i] = zero ? Rational(0) : exact;
        }
    } else if (const auto error = ReadTerms(terms, options.Terms, options.Exact)) {
        return *error + (terms.size() == options.Terms.size() ? "" : " (see --help)");
    }
    if (figureOnly && !options.FigurePath) {
        return "--window, --size, --show, --also and --bare describe a figure: --figure=FILE is "
               "missing";
    }
    return options;
}

std::string ConicToolUsage() {
    std::ostringstream text;
    text << "usage: travesi-conic [OPTIONS] A B C D E F\n"
            "       travesi-conic [OPTIONS] --from=KIND DATA...\n"
            "       travesi-conic --worksheet=FILE.pdf [--no-solutions | --solutions-only] "
            "EXERCISES\n"
            "       travesi-conic [OPTIONS] 'EQUATION'\n"
            "       travesi-conic [OPTIONS] --pencil='A B C D E F; A B C D E F' [CONDITION]\n"
            "The analysis of the conic A x² + B xy + C y² + D x + E y + F = 0, as TRAVESI makes "
            "it.\n"
            "Each coefficient in the program's syntax (a comma may stand for the decimal point); "
            "below 1e-10 in magnitude it is 0.\n"
            "The coefficients are kept exactly as written (0.1 is 1/10): the kind is decided on "
            "the exact invariants.\n"
            "A negative number is a coefficient: options start with \"--\".\n"
            "Or the equation as written, in x and y, of degree at most 2: 'x²/25 + y²/16 = 1',\n"
            "'y = x^2 - 2x + 3', '(x - 2)(y + 1) = 4'; a refused one gives its column and why.\n"
            "\n"
            "  (no option)        the analysis as text, in Italian, one fact per line\n"
            "  --json             the analysis as one JSON object, with its exact values\n"
            "  --steps            also the working, step by step, from the equation to the "
            "canonical form\n"
            "  --figure=FILE      also draw the conic into FILE: .svg, .pdf or .png\n"
            "  --window=XMIN,XMAX,YMIN,YMAX\n"
            "                     the part of the plane drawn (default: around the conic, equal "
            "units)\n"
            "  --size=WxH         the figure's size, pixels for PNG, points for SVG and PDF "
            "(default 800x800)\n"
            "  --show=LIST        add any of axes, asymptotes, foci, directrices, grid, vertices,\n"
            "                     centre, each named on the figure and in its legend\n"
            "  --also='A B C D E F'\n"
            "                     draw a further conic in a colour of its own, named in the "
            "legend (up to 6)\n"
            "  --bare             the conic alone, the window filling the whole figure\n"
         << LineOptionsUsage() << "  --help             this text\n"
         << ConditionUsage() << PencilUsage()
         << "\n"
            "\n"
            "  --worksheet=FILE.pdf EXERCISES\n"
            "                     an A4 worksheet in Italian from a file of exercises, one a line "
            "as the\n"
            "                     arguments above (quotes group words, # starts a comment, "
            "\"titolo: ...\"\n"
            "                     names the sheet): the exercises, each with a grid, then their "
            "solutions\n"
            "                     from a new page\n"
            "  --no-solutions     the exercises alone\n"
            "  --solutions-only   the solutions alone\n"
            "\n"
            "Exit codes: 0 done; 1 the figure or worksheet could not be written; 2 bad arguments, "
            "a bad exercise, or data that determine no conic.\n";
    return text.str();
}
