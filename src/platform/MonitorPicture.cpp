/*
 * Enlarges a picture to monitor size without blending: Sources tells which source column or row
 * each output one shows, and the colour indices are copied accordingly.
 */
#include "platform/MonitorPicture.h"

#include <cmath>

namespace {

constexpr int LEAST_HEIGHT = 1200;

// The source pixel under the middle of each output pixel along one axis.
std::vector<int> Sources(int sourceLength, int targetLength) {
    std::vector<int> sources(static_cast<std::size_t>(targetLength));
    for (int i = 0; i < targetLength; ++i) {
        // Measures in half pixels, so the middle of pixel i is the whole number 2i + 1. From 2
        // pixels to 5, i = 2 gives 5 * 2 / 10 = 1; the result stays below sourceLength.
        sources[static_cast<std::size_t>(i)] =
            static_cast<int>((2 * static_cast<std::int64_t>(i) + 1) * sourceLength /
                             (2 * std::int64_t{targetLength}));
    }
    return sources;
}

} // namespace

MonitorSize MonitorSizeOf(int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    // Rounds up to a whole multiple: 350 rows give 1549 / 350 = 4 times, so 1400 rows and a width
    // of 1867.
    const int tall = (LEAST_HEIGHT + height - 1) / height * height;
    return {static_cast<int>(std::lround(tall * 4.0 / 3.0)), tall};
}

ScreenPicture AsOnTheMonitor(const ScreenPicture& picture) {
    const MonitorSize size = MonitorSizeOf(picture.Width, picture.Height);
    ScreenPicture shown{size.Width, size.Height, {}, picture.Palette};
    shown.Pixels.reserve(static_cast<std::size_t>(size.Width) *
                         static_cast<std::size_t>(size.Height));
    const std::vector<int> columns = Sources(picture.Width, size.Width);
    for (const int row : Sources(picture.Height, size.Height)) {
        const std::uint8_t* source =
            picture.Pixels.data() +
            static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.Width);
        for (const int column : columns) {
            shown.Pixels.push_back(source[column]);
        }
    }
    return shown;
}
