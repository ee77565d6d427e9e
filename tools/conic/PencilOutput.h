#pragma once

#include "conic/Pencil.h"

#include <array>
#include <optional>
#include <string>

// What a member of the pencil is asked to do: pass through the point (x, y), touch the line
// a x + b y + c = 0, or have its centre (a parabola: its vertex) on that line.
struct PencilCondition {
    enum class Kind { Through, TangentTo, CentreOn };
    Kind Of = Kind::Through;
    std::array<Rational, 3> Data{};
};

// The members that meet the condition.
PencilMembers MembersMeeting(const Pencil& pencil, const PencilCondition& condition);

// The pencil's page, then the condition's members with their equations. UTF-8.
std::string PencilText(const Pencil& pencil, const std::optional<PencilCondition>& condition);

// The value of the JSON key "pencil".
std::string PencilJson(const Pencil& pencil, const std::optional<PencilCondition>& condition);

// The common points of two conics, as text and as the value of the JSON key "intersections".
std::string IntersectionsText(const ExactTerms& first, const ExactTerms& second);
std::string IntersectionsJson(const ExactTerms& first, const ExactTerms& second);
