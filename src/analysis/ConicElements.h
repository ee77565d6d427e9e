#pragma once

#include "analysis/Classification.h"
#include "state/ConicTypes.h"

#include <optional>
#include <string>
#include <vector>

// The notable elements of a conic: what the elements screen, the focus overlay and the
// conic tool show. The kind is always the program's own classification; an element that
// the kind does not have is empty, and a value that is not a finite real stays as computed
// (the callers write "indefinito" or null for it).
struct ConicElements {
    ConicKind Kind = ConicKind::Unclassifiable;
    Invariants ConicInvariants;
    std::optional<PlanePoint> Centre;   // whenever DetA33 != 0, unless an invariant overflowed
    std::optional<PlanePoint> Vertex;   // parabola
    std::optional<double> Radius;       // circle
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
    std::string ReducedEquation;           // UTF-8 (X², Y²); empty where the kind has none
    bool Equilateral = false;              // hyperbola with a^2 and b^2 within EPS_ZERO
};

ConicElements ComputeConicElements(const ConicMatrix& m);
