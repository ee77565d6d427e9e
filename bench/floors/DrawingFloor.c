#include "DrawingFloor.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

enum { FRAME_COLOUR = 11, CURVE_COLOUR = 15 };

static void Outline(unsigned char* pixels, int width, int height) {
    memset(pixels, FRAME_COLOUR, (size_t)width);
    memset(pixels + (height - 1) * width, FRAME_COLOUR, (size_t)width);
    for (int y = 1; y < height - 1; ++y) {
        pixels[y * width] = FRAME_COLOUR;
        pixels[y * width + width - 1] = FRAME_COLOUR;
    }
}

// x^2 + 2xy + 3x + 4y = 0 over x in [-20/3, 20/3], y in [-5, 5]: y = -(x^2 + 3x) / (2x + 4).
static void SweepRoots(unsigned char* pixels, int width, int height) {
    const double xMin = -20.0 / 3, xMax = 20.0 / 3, yMin = -5, yMax = 5;
    const double xStep = (xMax - xMin) / (width - 1), yStep = (yMax - yMin) / (height - 1);
    int previous = -1;
    for (int column = 0; column < width; ++column) {
        const double x = xMin + column * xStep;
        const double d = 2 * x + 4;
        if (fabs(d) < 1e-12) {
            previous = -1;
            continue;
        }
        const double y = -(x * x + 3 * x) / d;
        const long row = (height - 1) - lround((y - yMin) / yStep);
        if (row < 0 || row >= height) {
            previous = -1;
            continue;
        }
        pixels[row * width + column] = CURVE_COLOUR;
        if (previous >= 0 && labs(row - previous) > 1) {
            const long from = row < previous ? row : previous;
            const long to = row < previous ? previous : row;
            for (long r = from; r <= to; ++r) {
                pixels[r * width + column] = CURVE_COLOUR;
            }
        }
        previous = (int)row;
    }
}

void DrawingFloor(unsigned char* pixels, int width, int height) {
    memset(pixels, 0, (size_t)width * (size_t)height);
    Outline(pixels, width, height);
    SweepRoots(pixels, width, height);
}
