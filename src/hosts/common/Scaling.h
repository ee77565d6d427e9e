#pragma once

#include "hosts/common/ScreenImage.h"

// How a screen of any mode reaches a 4:3 picture of any size and stays crisp: each source pixel
// is first repeated a whole number of times, then the result is fitted smoothly, so at whole
// multiples nothing is blended and elsewhere only the seams between pixels are.

struct Rect {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    bool operator==(const Rect&) const = default;
};

struct Size {
    int W = 0;
    int H = 0;
    bool operator==(const Size&) const = default;
};

// The 4:3 monitor at scale 1: the text mode's 720 columns.
inline constexpr Size BASE_MONITOR{720, 540};

// The largest 4:3 rectangle centred in an output of that size, black bars around it.
Rect Letterbox(int outputWidth, int outputHeight);

// The whole-number repetition of each axis: the smallest one that reaches the target, so the
// smooth fit afterwards only ever shrinks, by less than half.
Size RepeatFactors(Size source, Size target);

// The same fit on the CPU, for screenshots.
RgbImage ScaleCrisp(const RgbImage& source, Size target);

// Screenshots are 4:3 and tall enough to show every pixel clearly: the smallest whole multiple
// of the source height from 1200 rows up (320x200 gives 1600x1200).
Size ScreenshotSize(Size source);

// The largest whole multiple of BASE_MONITOR that fits the desktop; at least 1.
int ScaleToFit(Size desktop);
