#pragma once

#include "conic/ExactConic.h"
#include "conic/Polynomial.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The pencil C1 + k·C2 = 0 of two conics; C2 itself is the member "k = ∞".
struct Pencil {
    ExactTerms First, Second;
};

// Each of the six coefficients a member's equation has, as a polynomial in k.
std::array<Polynomial, 6> PencilTerms(const Pencil& pencil);

// "(1 + 2k)x² + … = 0": each coefficient that is not 0, in brackets where it is a sum.
std::string PencilEquationText(const Pencil& pencil);

// The invariants of the member k: I1 = a + c, I2 = ac - b²/4, I3 = det A.
Polynomial PencilTrace(const Pencil& pencil);
Polynomial PencilDetA33(const Pencil& pencil);
Polynomial PencilDeterminant(const Pencil& pencil);

// A member by its k: a root of a condition (exact where it can be), or none for k = ∞.
struct PencilMember {
    std::optional<ExactReal> K;
    bool IsInfinite() const { return !K.has_value(); }
};

// The member's coefficients; exact where k is rational.
std::array<double, 6> MemberTerms(const Pencil& pencil, const PencilMember& member);
std::optional<ExactTerms> ExactMemberTerms(const Pencil& pencil, const PencilMember& member);

// "k = 2", "k = -1 + √5", "k ≈ 1.2599210499", "k = ∞".
std::string MemberKText(const PencilMember& member);

// The members that meet a condition: where the condition holds for every k, Every is set and
// Members is empty.
struct PencilMembers {
    bool Every = false;
    std::vector<PencilMember> Members;
};

// The roots of p(k) = 0, with k = ∞ where p's degree falls short of `degree` (the condition
// on C2 alone, p's coefficient of k^degree, is 0).
PencilMembers MembersWhere(const Polynomial& p, int degree);

// det(C1 + k·C2) = 0: the members that split into lines (or a point).
PencilMembers DegenerateMembers(const Pencil& pencil);
// I2 = 0 and I3 ≠ 0.
PencilMembers ParabolaMembers(const Pencil& pencil);
// a = c and b = 0, with a second-degree term.
PencilMembers CircleMembers(const Pencil& pencil);
// I1 = 0 and I2 < 0, I3 ≠ 0.
PencilMembers EquilateralMembers(const Pencil& pencil);

// The members through a point: C1(P) + k·C2(P) = 0.
PencilMembers MembersThrough(const Pencil& pencil, const Rational& x, const Rational& y);

// The members tangent to the line A x + B y + C = 0: the resolvent's discriminant, a quadratic
// in k, is 0 where its second-degree term is not (a member the line meets in one point only,
// parallel to an axis or asymptote, is no tangent).
PencilMembers MembersTangentTo(const Pencil& pencil, const Rational& a, const Rational& b,
                               const Rational& c);

// The central members whose centre lies on the line A x + B y + C = 0, and the parabolas whose
// vertex does: for a pencil of parabolas with a vertical or horizontal axis, every such k; in
// any other pencil, those of its parabola members.
PencilMembers MembersCentredOn(const Pencil& pencil, const Rational& a, const Rational& b,
                               const Rational& c);

// What a member of the pencil is asked to do: pass through the point (x, y), touch the line
// a x + b y + c = 0, or have its centre (a parabola: its vertex) on that line.
struct PencilCondition {
    enum class Kind { Through, TangentTo, CentreOn };
    Kind Of = Kind::Through;
    std::array<Rational, 3> Data{};
};

// The members that meet the condition.
PencilMembers MembersMeeting(const Pencil& pencil, const PencilCondition& condition);
