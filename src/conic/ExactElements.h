#pragma once

#include "conic/ExactInvariants.h"
#include "conic/ExactPlane.h"
#include "conic/ReducedEquation.h"

#include <optional>
#include <vector>

// The reduced equation with exact numbers, as ReducedForm has them: an ellipse's and a
// hyperbola's are rational.
struct ExactReduced {
    ReducedForm::Shape Of = ReducedForm::Shape::Circle;
    Surd First, Second;
};

// The elements of the analysis in exact numbers, in the same order as the decimals: each
// is there only where it has the form p + q√r (a rotation by irrational eigenvalues leaves
// most of them without one). Lists are all or nothing.
struct ExactElements {
    ExactInvariants Invariants;
    std::optional<SurdPoint> Centre; // every conic with I2 other than 0
    std::optional<SurdPoint> Vertex; // parabola
    std::optional<Surd> Radius, SemiAxisA, SemiAxisB, FocalDistance, Eccentricity, Parameter;
    std::vector<SurdPoint> Foci, Vertices;
    std::vector<SurdLine> Directrices;
    std::optional<SurdLine> Axis;        // parabola
    std::vector<SurdLine> Lines;         // of a degenerate conic or a first-degree equation
    std::optional<Rational> TanTwoTheta; // b / (a - c), where b is not 0 and a differs from c
    // t1, t2: the roots of t² - I1·t + I2 = 0, t1 the coefficient of X² once the axes are
    // turned by Θ, tan 2Θ = b / (a - c), Θ in (-45°, 45°], 45° for a = c; a parabola's
    // X runs along its axis: t1 = 0.
    std::vector<Surd> Eigenvalues;
    std::optional<Surd> CanonicalConstant; // F' = I3 / I2
    std::optional<ExactReduced> Reduced;
};

// Of a conic whose kind was decided on these terms by ClassifyExactly.
ExactElements ExactElementsOf(const ExactTerms& terms, ConicKind kind);

// UTF-8, coefficients of 1 left out: "X²/9 + Y²/4 = 1", "X²/2 + 5Y²/6 = 1", "Y² = 2√2·X".
std::string ReducedEquationText(const ExactReduced& form);
