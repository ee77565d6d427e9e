#include "platform/GfxTextRecord.h"

#include <algorithm>
#include <optional>

namespace {

// Enough for a picture and a strip of it put aside by one command.
constexpr std::size_t KEPT_CAPTURES = 4;

// Lines of text may touch or overlap by a row: a text is gone when half its height is.
bool Covers(const PixelRect& area, const PixelRect& text) {
    // Negative when the two lie apart vertically. For a text on rows 0 to 7, an area from row 4
    // down shares 4 rows and covers it (8 >= 8); one from row 5 shares 3 and does not. Sideways a
    // single common column is enough.
    const std::int64_t rows = std::min(area.Bottom, text.Bottom) - std::max(area.Top, text.Top) + 1;
    return area.Left <= text.Right && text.Left <= area.Right &&
           2 * rows >= text.Bottom - text.Top + 1;
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return outer.Left <= inner.Left && inner.Right <= outer.Right && outer.Top <= inner.Top &&
           inner.Bottom <= outer.Bottom;
}

// Both texts were already cut by Visible, so the same string cut differently by another clip does
// not match. Box is not compared.
bool SameText(const DrawnText& a, const DrawnText& b) {
    const TextStyle &s = a.Style, &t = b.Style;
    return a.X == b.X && a.Y == b.Y && a.Text == b.Text && a.Colour == b.Colour &&
           s.Font == t.Font && s.Size == t.Size && s.Mx == t.Mx && s.Dx == t.Dx && s.My == t.My &&
           s.Dy == t.Dy;
}

// The text cut to the characters that reach into clip; nullopt when none does.
std::optional<DrawnText> Visible(DrawnText text, const PixelRect& clip) {
    const std::int64_t height = TextHeightIn(text.Style);
    if (text.Y > clip.Bottom || text.Y + height - 1 < clip.Top) {
        return std::nullopt;
    }
    const std::vector<std::int64_t> edges = CharacterEdges(text.Style, text.Text);
    std::size_t first = 0, last = text.Text.size();
    // edges[i] is where character i starts, counted from X. With edges 0, 8, 16, 24, X 0 and a
    // clip from column 10, the first character ends at 7 and goes; the second ends at 15 and
    // stays, so X becomes 8 while Box starts at 10.
    while (first < last && text.X + edges[first + 1] - 1 < clip.Left) {
        ++first;
    }
    while (last > first && text.X + edges[last - 1] > clip.Right) {
        --last;
    }
    if (first == last) {
        return std::nullopt;
    }
    text.Text = text.Text.substr(first, last - first);
    text.X += edges[first];
    text.Box = {std::max(text.X, clip.Left), std::max(text.Y, clip.Top),
                std::min(text.X + edges[last] - edges[first] - 1, clip.Right),
                std::min(text.Y + height - 1, clip.Bottom)};
    return text;
}

} // namespace

void GfxTextRecord::Drew(std::int64_t x, std::int64_t y, std::string_view text,
                         const TextStyle& style, int colour, bool xorMode, bool erasing,
                         const PixelRect& clip) {
    if (xorMode && colour == 0) {
        return; // flips nothing
    }
    std::optional<DrawnText> drawn = Visible({x, y, std::string(text), style, {}, colour}, clip);
    if (!drawn) {
        return;
    }
    // In XOR mode the same text drawn again at the same place takes itself away.
    bool undone = false;
    std::erase_if(texts_, [&](const DrawnText& old) {
        if (!Covers(drawn->Box, old.Box)) {
            return false;
        }
        undone = undone || (xorMode && SameText(old, *drawn));
        return true;
    });
    if (!erasing && !undone) {
        texts_.push_back(std::move(*drawn));
    }
}

void GfxTextRecord::Cleared(const PixelRect& area) {
    std::erase_if(texts_, [&](const DrawnText& text) { return Covers(area, text.Box); });
}

void GfxTextRecord::ClearedAll() {
    texts_.clear();
}

void GfxTextRecord::Captured(const PixelRect& area, std::span<const std::uint8_t> image) {
    Capture capture{{image.begin(), image.end()}, area.Left, area.Top, {}};
    for (const DrawnText& text : texts_) {
        if (Inside(text.Box, area)) {
            capture.Texts.push_back(text);
        }
    }
    if (captures_.size() == KEPT_CAPTURES) {
        captures_.pop_front();
    }
    captures_.push_back(std::move(capture));
}

void GfxTextRecord::Shown(std::int64_t x, std::int64_t y, const PixelRect& area,
                          std::span<const std::uint8_t> image) {
    Cleared(area);
    const auto capture = std::find_if(captures_.rbegin(), captures_.rend(), [&](const Capture& c) {
        return std::equal(c.Image.begin(), c.Image.end(), image.begin(), image.end());
    });
    if (capture == captures_.rend()) {
        return;
    }
    for (DrawnText text : capture->Texts) {
        const std::int64_t dx = x - capture->Left, dy = y - capture->Top;
        text.X += dx;
        text.Y += dy;
        text.Box = {text.Box.Left + dx, text.Box.Top + dy, text.Box.Right + dx,
                    text.Box.Bottom + dy};
        if (Inside(text.Box, area)) {
            texts_.push_back(std::move(text));
        }
    }
}
