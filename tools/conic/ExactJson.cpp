#include "conic/ExactJson.h"

#include "conic/JsonText.h"

namespace {

std::string Value(const std::optional<Surd>& value) {
    return value ? JsonString(SurdText(*value)) : "null";
}

std::string Point(const SurdPoint& p) {
    return "{\"x\": " + JsonString(SurdText(p.X)) + ", \"y\": " + JsonString(SurdText(p.Y)) + "}";
}

} // namespace

std::string ExactJson(const ExactElements& e, ConicKind kind) {
    std::string json = "{";
    auto key = [&](const char* name, const std::string& value) {
        json += std::string(json.size() > 1 ? ", " : "") + "\"" + name + "\": " + value;
    };
    key("det", JsonString(RationalText(e.Invariants.MatrixDet)));
    key("det33", JsonString(RationalText(e.Invariants.DetA33)));
    key("trace", JsonString(RationalText(e.Invariants.Trace)));
    key("centre", e.Centre ? Point(*e.Centre) : "null");
    key("radius", kind == ConicKind::Circle ? Value(e.Radius) : "null");
    key("semi_axes", e.SemiAxisA && e.SemiAxisB
                         ? "{\"a\": " + Value(e.SemiAxisA) + ", \"b\": " + Value(e.SemiAxisB) + "}"
                         : "null");
    key("focal_distance", Value(e.FocalDistance));
    key("eccentricity", Value(e.Eccentricity));
    key("parameter", Value(e.Parameter));
    key("foci", JsonListOf(e.Foci, Point));
    key("vertices", JsonListOf(e.Vertices, Point));
    key("directrices", JsonListOf(e.Directrices, [](const SurdLine& line) {
            return JsonString(ExactLineText(line));
        }));
    key("tan_2theta", e.TanTwoTheta ? JsonString(RationalText(*e.TanTwoTheta)) : "null");
    key("eigenvalues",
        JsonListOf(e.Eigenvalues, [](const Surd& value) { return JsonString(SurdText(value)); }));
    key("reduced_equation", e.Reduced ? JsonString(ReducedEquationText(*e.Reduced)) : "null");
    return json + "}";
}
