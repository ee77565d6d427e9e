#pragma once

#include "conic/ConicIntersection.h"
#include "conic/Pencil.h"

#include <string>
#include <vector>

// The base points as a sentence: the points, or the common line or curve in words.
std::string BasePointsText(const Intersection& base);

// The lines a degenerate member splits into, exact where they are rational, in decimals; none
// for a point or a member with no real point.
std::vector<LineCoeffs> MemberLines(const Pencil& pencil, const PencilMember& member);

// The lines of a degenerate member, by their equations: "x = 1, x = -1"; the point or the
// empty set in words where it has no line.
std::string MemberLinesText(const Pencil& pencil, const PencilMember& member);

// "k = 1, k = ∞", or the sentence for every member, or "nessuna".
std::string MembersText(const PencilMembers& members, const std::string& everyMember);

// "Coniche del fascio passanti per (0 ; 0):", and so on for each condition.
std::string PencilConditionTitle(const PencilCondition& condition);

// The member's equation, exact where its k is: "2x² - 2x - y - 1 = 0", "(1 + √2)x² + … = 0";
// in the program's number format where k is known as a number only.
std::string MemberEquationText(const Pencil& pencil, const PencilMember& member);

// The page of the pencil: its equation with k, the base points, the degenerate members with
// their lines, its parabolas, circles and equilateral hyperbolas. UTF-8, one line each, at
// most 78 characters where the data allow.
std::vector<std::string> PencilPage(const Pencil& pencil);
