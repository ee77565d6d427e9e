#pragma once

enum class ConicKind {
    EmptySet,
    Point,
    Circle,
    Ellipse,
    Parabola,
    DoubleLine,
    ParallelLines,
    IntersectingLines,
    Hyperbola,
    // No second-degree terms left (a11 = a22 = 0, a12 zero or below the tolerance):
    // the line of the first-degree part, no point at all, or the whole plane.
    FirstDegreeLine,
    NoSolution,
    WholePlane,
    // An invariant beyond the range of the reals.
    Unclassifiable,
};

// What each kind is called: the JSON key, the title of the elements screen and the
// conic tool's text, which says which of the degenerate cases it is.
struct KindNames {
    const char* Key;
    const char* Title;
    const char* Description;
};

const KindNames& NamesOf(ConicKind kind);
