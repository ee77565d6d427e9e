#pragma once

#include "conic/ConicAnalysis.h"
#include "conic/ConicArguments.h"
#include "conic/ConicFigure.h"

// The figure the options ask for, of that size: their window, or one around every conic
// with equal units; the further conics analysed; the equation as the caption.
FigureRequest FigureRequestFor(const ConicToolOptions& options, const AnalysisResults& elements,
                               int width, int height, cairo_font_face_t* font);
