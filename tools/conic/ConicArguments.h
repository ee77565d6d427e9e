#pragma once

#include "conic/ConicTypes.h"
#include "conic/LineArguments.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The part of the plane a figure shows; XMin < XMax and YMin < YMax.
struct FigureWindow {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};

// What --show adds to a figure.
struct FigureLayers {
    bool Axes = false;
    bool Asymptotes = false;
    bool Foci = false;
    bool Directrices = false;
    bool Grid = false;
};

// A x^2 + B xy + C y^2 + D x + E y + F = 0, in this order.
using Coefficients = std::array<double, 6>;
inline constexpr std::array<const char*, 6> COEFFICIENT_NAMES = {"x2", "xy", "y2",
                                                                 "x",  "y",  "const"};

enum class FigureFormat { Svg, Pdf, Png };

// From the file name's extension, in any case; none for any other.
std::optional<FigureFormat> FigureFormatOf(std::string_view path);

struct ConicToolOptions {
    Coefficients Terms{};
    bool Json = false;
    bool Help = false;
    std::optional<std::string> FigurePath;
    FigureFormat Format = FigureFormat::Png;
    std::optional<FigureWindow> Window; // none: chosen around the conic
    int Width = 800, Height = 800;
    FigureLayers Show;
    bool Bare = false;
    LineRequests Lines;
};

// The options, or the one line that says what is wrong with them.
std::variant<ConicToolOptions, std::string>
ParseConicToolArguments(const std::vector<std::string>& args);

// The matrix holds half of the xy, x and y coefficients in both symmetric entries.
ConicMatrix MatrixOf(const Coefficients& terms);

std::string ConicToolUsage();
