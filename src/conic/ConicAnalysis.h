#pragma once

#include "conic/ConicKinds.h"
#include "conic/ConicTypes.h"
#include "conic/ExactElements.h"
#include "conic/ReducedEquation.h"

#include <optional>
#include <vector>

// The one analysis of a conic, for every kind: what the kind's report names, what the
// drawing's overlays draw, and the notable elements that the elements screen, the focus
// overlay and the conic tool show. The kind is the program's own classification; what a
// kind does not have stays empty (or 0, false), and a value that is not a finite real
// stays as computed (the callers write "indefinito" or null for it).
struct AnalysisResults {
    ConicKind Kind = ConicKind::Unclassifiable;
    // Both 0 below EPS_ZERO in magnitude, as the classification takes them (from exact
    // terms: the exact values, rounded once).
    double MatrixDet = 0;
    double DetA33 = 0;
    // Whenever DetA33 != 0, unless an invariant overflowed.
    bool HasCentre = false;
    double CentreX = 0, CentreY = 0;
    // As the reports write them: a parabola's axis (twice), a central conic's axes (the
    // smaller eigenvalue's first), the lines of a degenerate parabola or a first-degree one.
    LineCoeffs AxisLine1, AxisLine2;
    // Whenever DetA33 < 0: the asymptotes, or the lines of a degenerate hyperbola.
    LineCoeffs AsymptoteLine1, AsymptoteLine2;
    double CircleRadius = 0;
    bool HasAxes = false;       // a parabola, an ellipse that is no circle, a hyperbola
    bool HasAsymptotes = false; // a hyperbola

    // The notable elements.
    std::optional<PlanePoint> Vertex;   // parabola
    std::vector<LineCoeffs> Axes;       // ellipse, hyperbola: major/transverse first; parabola: one
    std::vector<LineCoeffs> Asymptotes; // hyperbola
    std::vector<LineCoeffs> Lines;      // the lines a degenerate conic or a first-degree one is
    std::optional<double> SemiAxisA;    // major (ellipse), transverse (hyperbola), radius (circle)
    std::optional<double> SemiAxisB;    // minor, conjugate, radius
    std::optional<double> FocalDistance; // c; 0 for a circle
    std::optional<double> Eccentricity;
    std::optional<double> Parameter;       // p of a parabola: focus to directrix
    std::vector<PlanePoint> Foci;          // ellipse, hyperbola: +c then -c along the X axis
    std::vector<PlanePoint> Vertices;      // ellipse: major axis first; hyperbola two; parabola one
    std::vector<LineCoeffs> Directrices;   // the i-th nearer the i-th focus
    std::optional<double> RotationDegrees; // of the reduced equation's X axis
    std::optional<ReducedForm> Reduced;
    bool Equilateral = false; // hyperbola with a^2 and b^2 within EPS_ZERO (exactly: I1 = 0)
    // The same elements exactly, for a conic analysed from its exact coefficients.
    std::optional<ExactElements> Exact;

    std::optional<PlanePoint> Centre() const {
        return HasCentre ? std::optional<PlanePoint>{PlanePoint{CentreX, CentreY}} : std::nullopt;
    }
    std::optional<double> Radius() const {
        return Kind == ConicKind::Circle ? std::optional<double>{CircleRadius} : std::nullopt;
    }
};

AnalysisResults AnalyseMatrix(const ConicMatrix& m);

// The kind decided on the exact invariants, with no tolerance, and the invariants as they
// are (MatrixDet, DetA33: no zeroing); the decimals computed as above for that kind, the
// exact elements beside them. Unclassifiable where an invariant's decimal overflows.
AnalysisResults AnalyseMatrix(const ExactTerms& terms);
