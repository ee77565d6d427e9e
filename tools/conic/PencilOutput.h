#pragma once

#include "conic/ConicFigure.h"
#include "conic/Pencil.h"

#include <array>
#include <optional>
#include <string>

// The pencil's page, then the condition's members with their equations. UTF-8.
std::string PencilText(const Pencil& pencil, const std::optional<PencilCondition>& condition);

// The value of the JSON key "pencil".
std::string PencilJson(const Pencil& pencil, const std::optional<PencilCondition>& condition);

// The common points of two conics, as text and as the value of the JSON key "intersections".
std::string IntersectionsText(const ExactTerms& first, const ExactTerms& second);
std::string IntersectionsJson(const ExactTerms& first, const ExactTerms& second);

// The pencil on a figure: its second generator, the condition's members in lighter colours and
// the base points; or, for --intersect, the second conic and the common points.
void AddPencilToFigure(FigureRequest& figure, const Pencil& pencil,
                       const std::optional<PencilCondition>& condition);
void AddIntersectionToFigure(FigureRequest& figure, const ExactTerms& first,
                             const ExactTerms& second);
