#pragma once

#include "platform/TextScreenPicture.h"

// A screen as the 4:3 monitor showed it, as large as a screenshot of the window: the smallest
// whole multiple of its height from 1200 rows up, and 4:3 wide (320x200 gives 1600x1200).
struct MonitorSize {
    int Width = 0, Height = 0;
    bool operator==(const MonitorSize&) const = default;
};
MonitorSize MonitorSizeOf(int width, int height);

// The picture at its monitor size, each PC pixel a block of its own colour index: where the
// width is no whole multiple, the blocks of a row differ by one pixel, never blend.
ScreenPicture AsOnTheMonitor(const ScreenPicture& picture);
