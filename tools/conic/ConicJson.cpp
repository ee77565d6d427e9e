#include "conic/ConicJson.h"

#include "conic/LineText.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Number(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", PlainZero(value));
    return buffer;
}

std::string Number(const std::optional<double>& value) {
    return value ? Number(*value) : "null";
}

std::string Point(PlanePoint p) {
    return "{\"x\": " + Number(p.X) + ", \"y\": " + Number(p.Y) + "}";
}

std::string Point(const std::optional<PlanePoint>& p) {
    return p ? Point(*p) : "null";
}

std::string Line(LineCoeffs line) {
    const LineCoeffs n = NormalisedLine(line);
    return "{\"a\": " + Number(n.a) + ", \"b\": " + Number(n.b) + ", \"c\": " + Number(n.c) + "}";
}

template <typename T, typename Writer> std::string List(const std::vector<T>& items, Writer write) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i ? ", " : "") + write(items[i]);
    }
    return text + "]";
}

std::string Lines(const std::vector<LineCoeffs>& lines) {
    return List(lines, [](LineCoeffs line) { return Line(line); });
}

std::string Points(const std::vector<PlanePoint>& points) {
    return List(points, [](PlanePoint p) { return Point(p); });
}

// The reduced equations hold only letters, digits, signs and UTF-8 squares.
std::string String(const std::string& text) {
    if (text.empty()) {
        return "null";
    }
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

LineCoeffs NormalisedLine(LineCoeffs line) {
    double scale = std::hypot(line.a, line.b);
    if (line.a < 0 || (line.a == 0 && line.b < 0)) {
        scale = -scale;
    }
    return {PlainZero(line.a / scale), PlainZero(line.b / scale), PlainZero(line.c / scale)};
}

std::string ConicJson(const Coefficients& t, const AnalysisResults& e) {
    std::string json = "{\n";
    auto key = [&](const char* name, const std::string& value, bool last = false) {
        json += std::string("  \"") + name + "\": " + value + (last ? "\n" : ",\n");
    };
    std::string coefficients = "{";
    for (std::size_t i = 0; i < t.size(); ++i) {
        coefficients +=
            std::string(i ? ", " : "") + "\"" + COEFFICIENT_NAMES[i] + "\": " + Number(t[i]);
    }
    key("coefficients", coefficients + "}");
    key("det", Number(e.MatrixDet));
    key("det33", Number(e.DetA33));
    key("kind", std::string("\"") + NamesOf(e.Kind).Key + "\"");
    key("centre", Point(e.Centre()));
    key("vertex", Point(e.Vertex));
    key("point", e.Kind == ConicKind::Point ? Point(e.Centre()) : "null");
    key("radius", Number(e.Radius()));
    key("axes", Lines(e.Axes));
    key("asymptotes", Lines(e.Asymptotes));
    key("lines", Lines(e.Lines));
    key("semi_axes",
        e.SemiAxisA ? "{\"a\": " + Number(e.SemiAxisA) + ", \"b\": " + Number(e.SemiAxisB) + "}"
                    : "null");
    key("focal_distance", Number(e.FocalDistance));
    key("eccentricity", Number(e.Eccentricity));
    key("parameter", Number(e.Parameter));
    key("foci", Points(e.Foci));
    key("vertices", Points(e.Vertices));
    key("directrices", Lines(e.Directrices));
    key("rotation_degrees", Number(e.RotationDegrees));
    key("reduced_equation", String(e.Reduced ? ReducedEquationText(*e.Reduced) : std::string()),
        true);
    return json + "}\n";
}

std::string JsonNumber(double value) {
    return Number(value);
}

std::string JsonPoint(PlanePoint point) {
    return Point(point);
}

std::string JsonLine(LineCoeffs line) {
    return Line(line);
}

std::string JsonString(const std::string& text) {
    return String(text);
}
