#pragma once

#include "conic/ConicTypes.h"
#include "conic/ExactConic.h"
#include "conic/LineArguments.h"
#include "conic/TypedEquation.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Held by pointer: its exact coefficients would make MatrixOf({...}) ambiguous here.
struct FoundCondition;
struct PencilRequest;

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
    bool Vertices = false;
    bool Centre = false;
};

// A x^2 + B xy + C y^2 + D x + E y + F = 0, in this order.
using Coefficients = TermValues;
inline constexpr std::array<const char*, 6> COEFFICIENT_NAMES = {"x2", "xy", "y2",
                                                                 "x",  "y",  "const"};

// As many as the figure has colours for.
inline constexpr std::size_t MOST_FURTHER_CONICS = 6;

enum class FigureFormat { Svg, Pdf, Png };

// From the file name's extension, in any case; none for any other.
std::optional<FigureFormat> FigureFormatOf(std::string_view path);

struct ConicToolOptions {
    Coefficients Terms{};
    ExactTerms Exact{};                    // the same, exactly as typed
    std::optional<TypedEquation> Equation; // where the conic was given as an equation
    bool Json = false;
    bool Steps = false;
    bool Help = false;
    std::optional<std::string> FigurePath;
    FigureFormat Format = FigureFormat::Png;
    std::optional<FigureWindow> Window; // none: chosen around the conic
    int Width = 800, Height = 800;
    FigureLayers Show;
    bool Bare = false;
    std::shared_ptr<const FoundCondition> From;  // --from: Terms are the conic found
    std::vector<Coefficients> Also;              // further conics on the figure
    std::shared_ptr<const PencilRequest> Pencil; // --pencil (Terms are its first generator),
                                                 // --intersect
    LineRequests Lines;
};

// The options, or the one line that says what is wrong with them.
std::variant<ConicToolOptions, std::string>
ParseConicToolArguments(const std::vector<std::string>& args);

std::string ConicToolUsage();
