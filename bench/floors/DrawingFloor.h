#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The work of one whole drawing and nothing else, in plain C: clear a width x height screen of
// one byte a pixel, outline the frame, and put the start-up hyperbola's root in every column,
// each joined to the one before.
void DrawingFloor(unsigned char* pixels, int width, int height);

#ifdef __cplusplus
}
#endif
