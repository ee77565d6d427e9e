#pragma once

#include <cstdint>
#include <span>

// The stroked font (font 1), in font units, y downwards.
struct StrokeVertex {
    std::int8_t X, Y;
    bool PenDown; // a stroke runs from the previous vertex to this one
};

struct StrokeGlyph {
    int Left, Right; // the advance is Right - Left
    std::span<const StrokeVertex> Vertices;
};

// Capital letters stand between CapTop and Baseline.
struct StrokeFontMetrics {
    int CapTop, Baseline;
};

// Codes the font lacks are drawn as a blank.
StrokeGlyph StrokedGlyph(std::uint8_t code);
StrokeFontMetrics StrokedFontMetrics();
