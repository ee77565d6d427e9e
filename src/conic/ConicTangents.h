#pragma once

#include "conic/ConicResolvent.h"
#include "conic/LineIntersection.h"

#include <optional>
#include <vector>

struct Tangent {
    WorkingLine Line;
    WorkingPoint Contact;
};

// The working of a pencil: the resolvent with the parameter, Delta = 0 as an equation in
// the parameter and its real roots, in the order of RealRoots. A root that makes the
// resolvent first-degree gives a line parallel to an asymptote or to the axis, no tangent.
struct PencilWorking {
    PencilLine Pencil;
    ParametricQuadratic Resolvent; // primitive
    Polynomial Discriminant;       // primitive
    std::vector<ExactReal> Roots;
    std::vector<ExactReal> ParallelRoots;
};

// Tangents exist for a circle, an ellipse, a parabola and a hyperbola; for the degenerate
// kinds, the empty set and the whole plane they are not defined.
bool HasTangents(const ExactTerms& conic);

enum class PointPlace { On, Outside, Inside };

struct TangentsFromPoint {
    PointPlace Place = PointPlace::Inside;
    // For a point off the conic: the pencil through it, and the vertical line through it
    // taken apart, which the pencil does not hold.
    std::optional<PencilWorking> Working;
    std::optional<LineIntersection> Vertical;
    std::vector<Tangent> Tangents;
    // One tangent only: the other line of the pencil is parallel to an asymptote or the axis.
    bool OtherParallel = false;
};

// HasTangents(conic) must hold. On the conic the one tangent is its polar line.
TangentsFromPoint TangentsThrough(const ExactTerms& conic, const Rational& x0, const Rational& y0);

struct TangentsOfDirection {
    // The direction is an asymptote's or the axis's: the resolvent is first-degree for
    // every line of the pencil, and no working follows.
    bool Asymptotic = false;
    std::optional<PencilWorking> Working;
    std::vector<Tangent> Tangents;
};

// The tangents parallel to a x + b y = 0 (c is not read); HasTangents(conic) must hold.
TangentsOfDirection TangentsParallelTo(const ExactTerms& conic, const RationalLine& direction);
