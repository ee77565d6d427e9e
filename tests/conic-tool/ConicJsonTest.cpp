#include "conic/ConicJson.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using nlohmann::json;

json JsonOf(const Coefficients& terms) {
    return json::parse(ConicJson(terms, AnalyseMatrix(MatrixOf(terms))));
}

const std::set<std::string> KEYS = {"coefficients",
                                    "det",
                                    "det33",
                                    "kind",
                                    "centre",
                                    "vertex",
                                    "point",
                                    "radius",
                                    "axes",
                                    "asymptotes",
                                    "lines",
                                    "semi_axes",
                                    "focal_distance",
                                    "eccentricity",
                                    "parameter",
                                    "foci",
                                    "vertices",
                                    "directrices",
                                    "rotation_degrees",
                                    "reduced_equation"};

struct KindCase {
    Coefficients Terms;
    const char* Kind;
    bool HasCentre;
    std::size_t Lines;
};

TEST(ConicJson, HasEveryKeyForEveryKindWithNullWhereAValueDoesNotApply) {
    const double huge = 1e200;
    const KindCase cases[] = {
        {{1, 0, 4, 0, 0, -4}, "ellipse", true, 0},
        {{1, 0, 1, 0, 0, -4}, "circle", true, 0},
        {{1, 0, 1, -2, -4, 5}, "point", true, 0},
        {{1, 0, 1, 0, 0, 1}, "empty-set", true, 0},
        {{0, 0, 1, 0, 0, 1}, "empty-set", false, 0},
        {{1, 0, 0, 0, -1, 0}, "parabola", false, 0},
        {{1, -2, 1, 0, 0, 0}, "double-line", false, 1},
        {{1, 0, 0, 0, 0, -1}, "parallel-lines", false, 2},
        {{1, 2, 0, 3, 4, 0}, "hyperbola", true, 0},
        {{1, 0, -1, 0, 0, 0}, "intersecting-lines", true, 2},
        {{0, 0, 0, 2, 4, -2}, "line", false, 1},
        {{0, 0, 0, 0, 0, 5}, "no-solutions", false, 0},
        {{0, 0, 0, 0, 0, 0}, "whole-plane", false, 0},
        {{huge, 0, huge, 0, 0, -1}, "overflow", false, 0},
    };
    for (const KindCase& c : cases) {
        const json j = JsonOf(c.Terms);
        std::set<std::string> keys;
        for (const auto& item : j.items()) {
            keys.insert(item.key());
        }
        EXPECT_EQ(keys, KEYS) << c.Kind;
        EXPECT_EQ(j["kind"], c.Kind);
        EXPECT_EQ(!j["centre"].is_null(), c.HasCentre) << c.Kind;
        EXPECT_EQ(j["lines"].size(), c.Lines) << c.Kind;
        const bool hasFoci = j["eccentricity"].is_number();
        EXPECT_EQ(!j["foci"].empty(), hasFoci) << c.Kind;
        EXPECT_EQ(j["reduced_equation"].is_string(), hasFoci) << c.Kind;
        EXPECT_EQ(j["point"].is_null(), std::string(c.Kind) != "point") << c.Kind;
        EXPECT_EQ(j["vertex"].is_null(), std::string(c.Kind) != "parabola") << c.Kind;
        for (const char* list : {"axes", "asymptotes", "lines", "directrices"}) {
            for (const json& line : j[list]) {
                const double a = line["a"], b = line["b"];
                EXPECT_NEAR(a * a + b * b, 1, 1e-15) << c.Kind << " " << list;
                EXPECT_TRUE(a > 0 || (a == 0 && b > 0)) << c.Kind << " " << list;
            }
        }
    }
}

// Elements computed by hand: x^2 + 4y^2 = 4 (a = 2, b = 1, c = sqrt 3), xy = 1 (a = b = sqrt 2,
// c = 2, along y = x), y = x^2 (p = 1/2) and the lines of degenerate conics.
TEST(ConicJson, GivesTheElementsOfHandWorkedConics) {
    const double r3 = std::sqrt(3.0), r2 = std::sqrt(2.0);
    const json ellipse = JsonOf({1, 0, 4, 0, 0, -4});
    EXPECT_EQ(ellipse["semi_axes"], json::parse(R"({"a": 2, "b": 1})"));
    EXPECT_DOUBLE_EQ(ellipse["focal_distance"].get<double>(), r3);
    EXPECT_DOUBLE_EQ(ellipse["eccentricity"].get<double>(), r3 / 2);
    EXPECT_DOUBLE_EQ(ellipse["foci"][0]["x"].get<double>(), r3);
    EXPECT_EQ(ellipse["foci"][1]["y"], 0);
    EXPECT_EQ(ellipse["vertices"], json::parse(R"([{"x": 2, "y": 0}, {"x": -2, "y": 0},
                                                   {"x": 0, "y": 1}, {"x": 0, "y": -1}])"));
    EXPECT_EQ(ellipse["directrices"][0]["a"], 1);
    EXPECT_EQ(ellipse["directrices"][0]["b"], 0);
    EXPECT_DOUBLE_EQ(ellipse["directrices"][0]["c"].get<double>(), -4 / r3);
    EXPECT_EQ(ellipse["axes"], json::parse(R"([{"a": 0, "b": 1, "c": 0}, {"a": 1, "b": 0,
                                               "c": 0}])"));
    EXPECT_EQ(ellipse["rotation_degrees"], 0);
    EXPECT_EQ(ellipse["reduced_equation"], "X²/4 + Y² = 1");
    EXPECT_EQ(ellipse["det"], -16);
    EXPECT_EQ(ellipse["det33"], 4);

    const json hyperbola = JsonOf({0, 2, 0, 0, 0, -2});
    EXPECT_DOUBLE_EQ(hyperbola["semi_axes"]["a"].get<double>(), r2);
    EXPECT_DOUBLE_EQ(hyperbola["focal_distance"].get<double>(), 2);
    EXPECT_DOUBLE_EQ(hyperbola["foci"][0]["x"].get<double>(), r2);
    EXPECT_DOUBLE_EQ(hyperbola["foci"][0]["y"].get<double>(), r2);
    EXPECT_DOUBLE_EQ(hyperbola["vertices"][1]["x"].get<double>(), -1);
    EXPECT_DOUBLE_EQ(hyperbola["directrices"][0]["a"].get<double>(), 1 / r2);
    EXPECT_DOUBLE_EQ(hyperbola["directrices"][0]["c"].get<double>(), -1);
    EXPECT_DOUBLE_EQ(hyperbola["rotation_degrees"].get<double>(), 45);
    EXPECT_EQ(hyperbola["asymptotes"], json::parse(R"([{"a": 0, "b": 1, "c": 0}, {"a": 1,
                                                       "b": 0, "c": 0}])"));

    const json parabola = JsonOf({1, 0, 0, 0, -1, 0});
    EXPECT_EQ(parabola["vertex"], json::parse(R"({"x": 0, "y": 0})"));
    EXPECT_EQ(parabola["vertices"], json::parse(R"([{"x": 0, "y": 0}])"));
    EXPECT_EQ(parabola["foci"], json::parse(R"([{"x": 0, "y": 0.25}])"));
    EXPECT_EQ(parabola["directrices"], json::parse(R"([{"a": 0, "b": 1, "c": 0.25}])"));
    EXPECT_EQ(parabola["parameter"], 0.5);
    EXPECT_EQ(parabola["eccentricity"], 1);
    EXPECT_EQ(parabola["rotation_degrees"], 90);
    EXPECT_EQ(parabola["axes"], json::parse(R"([{"a": 1, "b": 0, "c": 0}])"));
    EXPECT_TRUE(parabola["semi_axes"].is_null() && parabola["focal_distance"].is_null());

    const json circle = JsonOf({1, 0, 1, -2, 0, -3});
    EXPECT_EQ(circle["radius"], 2);
    EXPECT_EQ(circle["semi_axes"], json::parse(R"({"a": 2, "b": 2})"));
    EXPECT_EQ(circle["focal_distance"], 0);
    EXPECT_EQ(circle["foci"], json::parse(R"([{"x": 1, "y": 0}])"));
    EXPECT_TRUE(circle["vertices"].empty() && circle["directrices"].empty());
    EXPECT_EQ(circle["rotation_degrees"], 0);
    EXPECT_EQ(circle["reduced_equation"], "X² + Y² = 4");

    EXPECT_EQ(JsonOf({1, 0, 1, -2, -4, 5})["point"], json::parse(R"({"x": 1, "y": 2})"));
    EXPECT_EQ(JsonOf({1, 0, 0, -2, 0, 1})["lines"], json::parse(R"([{"a": 1, "b": 0,
                                                                    "c": -1}])"));
    EXPECT_EQ(JsonOf({1, 0, 0, 0, 0, -1})["lines"],
              json::parse(R"([{"a": 1, "b": 0, "c": -1}, {"a": 1, "b": 0, "c": 1}])"));
    const json first = JsonOf({0, 0, 0, 2, 4, -2})["lines"][0];
    EXPECT_DOUBLE_EQ(first["a"].get<double>(), 1 / std::sqrt(5.0));
    EXPECT_DOUBLE_EQ(first["b"].get<double>(), 2 / std::sqrt(5.0));
    EXPECT_DOUBLE_EQ(first["c"].get<double>(), -1 / std::sqrt(5.0));
    const json crossing = JsonOf({1, 0, -1, 0, 0, 0})["lines"];
    EXPECT_DOUBLE_EQ(crossing[0]["a"].get<double>(), 1 / r2);
    EXPECT_DOUBLE_EQ(crossing[0]["b"].get<double>() * crossing[1]["b"].get<double>(), -0.5);
}

TEST(ConicJson, NumbersReadBackToTheSameDoubleAndNonFiniteOnesAreNull) {
    const Coefficients thirds{1.0 / 3, 0, 2.0 / 3, 0, 0, -0.1};
    const std::string text = ConicJson(thirds, AnalyseMatrix(MatrixOf(thirds)));
    EXPECT_NE(text.find("\"x2\": 0.33333333333333331"), std::string::npos) << text;
    const json j = json::parse(text);
    EXPECT_EQ(j["coefficients"]["y2"].get<double>(), 2.0 / 3);
    EXPECT_EQ(j["coefficients"]["const"].get<double>(), -0.1);

    // Finite invariants, semi-axes beyond the largest double.
    const json beyond = JsonOf({1e-5, 0, 2e-5, 0, 0, -1e304});
    EXPECT_EQ(beyond["kind"], "ellipse");
    EXPECT_TRUE(beyond["semi_axes"]["a"].is_null());
    EXPECT_TRUE(beyond["eccentricity"].is_null());
    EXPECT_EQ(beyond["reduced_equation"], "X²/indefinito + Y²/indefinito = 1");
}

TEST(NormalisedLine, ScalesToAUnitNormalWithTheFirstNonZeroPositive) {
    struct LineCase {
        LineCoeffs Line, Normalised;
    };
    const LineCase cases[] = {
        {{-2, 0, 4}, {1, 0, -2}},
        {{0, -3, -6}, {0, 1, 2}},
        {{3, -4, 10}, {0.6, -0.8, 2}},
        {{-3, 4, 0}, {0.6, -0.8, 0}},
    };
    for (const LineCase& c : cases) {
        const LineCoeffs n = NormalisedLine(c.Line);
        EXPECT_DOUBLE_EQ(n.a, c.Normalised.a);
        EXPECT_DOUBLE_EQ(n.b, c.Normalised.b);
        EXPECT_DOUBLE_EQ(n.c, c.Normalised.c);
        EXPECT_FALSE(std::signbit(n.c) && n.c == 0);
    }
}

} // namespace
