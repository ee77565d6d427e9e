#pragma once

#include "platform/GfxRaster.h"
#include "platform/GfxText.h"

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

// One text on the graphics screen, in screen coordinates, for hosts that show it as
// characters of their own.
struct DrawnText {
    std::int64_t X = 0, Y = 0; // the top-left corner of the first character kept
    std::string Text;          // CP437, the characters at least partly inside the clip
    TextStyle Style;
    PixelRect Box; // the characters' cells, clipped: what the text stands on
    int Colour = 0;
};

// What text the device drew where. A text is forgotten once half its height is cleared,
// drawn over by another text or covered by an image; an image that puts back what was
// captured puts back its texts too.
class GfxTextRecord {
public:
    // text at (x, y) in style and colour, clipped to clip; erasing: drawn in the background.
    void Drew(std::int64_t x, std::int64_t y, std::string_view text, const TextStyle& style,
              int colour, bool xorMode, bool erasing, const PixelRect& clip);
    void Cleared(const PixelRect& area);
    void ClearedAll();
    void Captured(const PixelRect& area, std::span<const std::uint8_t> image);
    void Shown(std::int64_t x, std::int64_t y, const PixelRect& area,
               std::span<const std::uint8_t> image);
    std::span<const DrawnText> Texts() const { return texts_; }

private:
    struct Capture {
        std::vector<std::uint8_t> Image;
        std::int64_t Left, Top;
        std::vector<DrawnText> Texts;
    };

    std::vector<DrawnText> texts_;
    std::deque<Capture> captures_;
};
