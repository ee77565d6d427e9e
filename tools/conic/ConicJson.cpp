#include "conic/ConicJson.h"

#include "conic/ConditionOutput.h"
#include "conic/ElementTexts.h"
#include "conic/ExactJson.h"
#include "conic/JsonText.h"
#include "conic/LineText.h"
#include "conic/StepsOutput.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Number(double value) {
    return JsonNumber(value);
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

std::string Lines(const std::vector<LineCoeffs>& lines) {
    return JsonListOf(lines, [](LineCoeffs line) { return Line(line); });
}

std::string Points(const std::vector<PlanePoint>& points) {
    return JsonListOf(points, [](PlanePoint p) { return Point(p); });
}

} // namespace

LineCoeffs NormalisedLine(LineCoeffs line) {
    double scale = std::hypot(line.a, line.b);
    // A negative scale turns all three signs: -3, 4, 10 has length 5 and becomes 0.6, -0.8, -2.
    if (line.a < 0 || (line.a == 0 && line.b < 0)) {
        scale = -scale;
    }
    return {PlainZero(line.a / scale), PlainZero(line.b / scale), PlainZero(line.c / scale)};
}

std::string ConicJson(const Coefficients& t, const AnalysisResults& e, const FoundCondition* from,
                      const std::vector<StepSection>* steps) {
    const bool withExact = e.Exact.has_value();
    std::string json = "{\n";
    auto key = [&](const char* name, const std::string& value, bool last = false) {
        json += std::string("  \"") + name + "\": " + value + (last ? "\n" : ",\n");
    };
    if (from) {
        key("from", ConditionJson(*from));
    }
    key("coefficients", JsonCoefficients(t));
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
    key("reduced_equation", JsonString(ReducedEquationLine(e)), !withExact);
    if (withExact) {
        key("exact", ExactJson(*e.Exact, e.Kind), steps == nullptr);
    }
    if (steps) {
        key("steps", StepsJson(*steps), true);
    }
    return json + "}\n";
}

std::string JsonPoint(PlanePoint point) {
    return Point(point);
}

std::string JsonCoefficients(const Coefficients& t) {
    std::string text = "{";
    for (std::size_t i = 0; i < t.size(); ++i) {
        text += std::string(i ? ", " : "") + "\"" + COEFFICIENT_NAMES[i] + "\": " + Number(t[i]);
    }
    return text + "}";
}

std::string JsonLine(LineCoeffs line) {
    return Line(line);
}
