#pragma once

#include "platform/Graphics.h"

#include <cstdint>
#include <string>
#include <vector>

// A square picture of colour indices into its palette.
struct IconPicture {
    int Size = 0;
    std::vector<std::uint8_t> Pixels; // row by row
    std::vector<Rgb> Palette;
};

// A hyperbola with its asymptotes, traced by the program's own
// tracer on the VGA screen in the program's colours, inside a frame size pixels square.
IconPicture DrawIcon(int size);

// Each pixel as a factor x factor square: the larger icons keep the screen's pixels.
IconPicture Enlarged(const IconPicture& picture, int factor);

// The picture as SVG, pixel for pixel: one path per colour, of one rectangle per run of a row.
std::string SvgOf(const IconPicture& picture);
