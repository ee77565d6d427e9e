/*
 * Turns a framebuffer of colour indices into something a terminal can show, along two separate
 * paths. The symbol path maps the palette to terminal colours, samples the picture into a grid of
 * dots two across and four down a cell, then packs eight dots into one character with a single ink
 * colour. The sixel path expands the indices to RGB and lets chafa scale and encode them. Both
 * take a size in cells, which FitPicture can work out from the terminal's. Nothing is kept between
 * calls, and on the symbol path colour 0 means the terminal's background.
 */
#include "hosts/terminal/TerminalPicture.h"

#include <algorithm>
#include <array>
#include <chafa.h>
#include <cmath>
#include <memory>

namespace {

// A terminal cell is about twice as tall as it is wide when the terminal does not say.
constexpr int ASSUMED_CELL_WIDTH = 1;
constexpr int ASSUMED_CELL_HEIGHT = 2;

// One deleter serves the chafa and GLib objects used here: the pointer's type picks the overload.
// Chafa's objects are reference counted, so this drops one reference; TRUE makes g_string_free
// release the characters along with the GString.
struct ChafaDeleter {
    void operator()(ChafaCanvasConfig* config) const { chafa_canvas_config_unref(config); }
    void operator()(ChafaCanvas* canvas) const { chafa_canvas_unref(canvas); }
    void operator()(ChafaSymbolMap* map) const { chafa_symbol_map_unref(map); }
    void operator()(ChafaTermInfo* info) const { chafa_term_info_unref(info); }
    void operator()(GString* text) const { g_string_free(text, TRUE); }
};
template <typename T> using ChafaPtr = std::unique_ptr<T, ChafaDeleter>;

// Lays the picture out as three bytes a pixel with no padding between rows, which is the stride of
// Width * 3 that DrawnCanvas passes on. An index past the end of the palette gives a default Rgb
// instead of a read out of bounds.
std::vector<std::uint8_t> RgbPixels(const IndexedPicture& picture) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.Pixels.size() * 3);
    for (std::uint8_t index : picture.Pixels) {
        const Rgb colour = index < picture.Palette.size() ? picture.Palette[index] : Rgb{};
        rgb.insert(rgb.end(), {colour.R, colour.G, colour.B});
    }
    return rgb;
}

ChafaPtr<ChafaCanvas> DrawnCanvas(const ChafaCanvasConfig* config, const IndexedPicture& picture) {
    ChafaPtr<ChafaCanvas> canvas(chafa_canvas_new(config));
    const std::vector<std::uint8_t> rgb = RgbPixels(picture);
    chafa_canvas_draw_all_pixels(canvas.get(), CHAFA_PIXEL_RGB8, rgb.data(), picture.Width,
                                 picture.Height, picture.Width * 3);
    return canvas;
}

constexpr int TERMINAL_BACKGROUND = 0;
constexpr int WHITE = 7; // ink on a monochrome terminal, and a black that is no background

// The sixteen colours of a terminal in their ANSI order, as the PC shows them.
constexpr std::array<Rgb, 16> ANSI_COLOURS{{{0, 0, 0},
                                            {170, 0, 0},
                                            {0, 170, 0},
                                            {170, 85, 0},
                                            {0, 0, 170},
                                            {170, 0, 170},
                                            {0, 170, 170},
                                            {170, 170, 170},
                                            {85, 85, 85},
                                            {255, 85, 85},
                                            {85, 255, 85},
                                            {255, 255, 85},
                                            {85, 85, 255},
                                            {255, 85, 255},
                                            {85, 255, 255},
                                            {255, 255, 255}}};

// The squared distance is enough for comparing. It is at most 3 * 255 * 255 = 195075, well within
// an int.
int DistanceOf(Rgb a, Rgb b) {
    const int r = a.R - b.R, g = a.G - b.G, bl = a.B - b.B;
    return r * r + g * g + bl * bl;
}

// Searches from first on, and on a tie the lower index stays. TerminalColours starts it at 1, so
// that a drawn colour is not given the number of the background.
template <std::size_t N> int NearestOf(Rgb colour, const std::array<Rgb, N>& choices, int first) {
    int best = first;
    for (int i = first; i < static_cast<int>(N); ++i) {
        if (DistanceOf(colour, choices[static_cast<std::size_t>(i)]) <
            DistanceOf(colour, choices[static_cast<std::size_t>(best)])) {
            best = i;
        }
    }
    return best;
}

// Eight colours have no brightness: each channel that is at least half the strongest one is
// on, so that grey shows white and brown yellow rather than both black.
int EightColourOf(Rgb colour) {
    // Brown (170, 85, 0) has green at exactly half of red, so 1 | 2 gives 3, yellow; light red
    // (255, 85, 85) keeps red alone, since 170 is under 255. The strongest channel passes its own
    // test, so the result is at least 1 and differs from the background. Black would pass on all
    // three channels too, and is answered apart to keep the test meaningful.
    const int strongest = std::max({colour.R, colour.G, colour.B});
    if (strongest == 0) {
        return WHITE;
    }
    auto on = [&](int channel) { return 2 * channel >= strongest; };
    return (on(colour.R) ? 1 : 0) | (on(colour.G) ? 2 : 0) | (on(colour.B) ? 4 : 0);
}

// The colour cube and the grey ramp of a 256-colour terminal (16 to 255: the first sixteen
// vary with its theme), less the entries too dark to tell from the background.
int Nearest256Of(Rgb colour) {
    constexpr std::array<int, 6> LEVELS{0, 95, 135, 175, 215, 255};
    // Drops the cube's black (16) and the greys from 8 to 58 (232 to 237); the first grey kept is
    // 68, at 238. A black that is not palette index 0 therefore becomes 17, which is (0, 0, 95),
    // at distance 9025, ahead of that grey at 13872.
    constexpr int DARKEST_SHOWN = 64;
    int best = 0, bestDistance = 0;
    auto consider = [&](int index, Rgb candidate) {
        if (std::max({candidate.R, candidate.G, candidate.B}) < DARKEST_SHOWN) {
            return;
        }
        const int distance = DistanceOf(colour, candidate);
        // The numbers offered start at 16, so a best of 0 means that no candidate has been taken
        // yet.
        if (best == 0 || distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    };
    for (int i = 0; i < 216; ++i) {
        consider(16 + i, Rgb{static_cast<std::uint8_t>(LEVELS[static_cast<std::size_t>(i / 36)]),
                             static_cast<std::uint8_t>(LEVELS[static_cast<std::size_t>(i / 6 % 6)]),
                             static_cast<std::uint8_t>(LEVELS[static_cast<std::size_t>(i % 6)])});
    }
    for (int i = 0; i < 24; ++i) {
        const auto grey = static_cast<std::uint8_t>(8 + 10 * i);
        consider(232 + i, Rgb{grey, grey, grey});
    }
    return best;
}

// The colour that most of a few terminal colours are, the background aside.
class InkTally {
public:
    // most_ starts as the background, whose count stays 0, so the first ink added takes the lead
    // at once. After that a colour must pass the leader's count, so on a tie the one that got
    // there first stays. Colours must lie in 0 to 255, the size of counts_.
    void Add(int colour) {
        if (colour == TERMINAL_BACKGROUND) {
            return;
        }
        auto& count = counts_[static_cast<std::size_t>(colour)];
        if (count++ == 0) {
            seen_.push_back(colour);
        }
        if (count > counts_[static_cast<std::size_t>(most_)]) {
            most_ = colour;
        }
    }
    int Most() const { return most_; }
    // Resets just the counts that were used: Dots clears the tally for each dot, and wiping 256
    // entries every time would cost far more than the few pixels counted.
    void Clear() {
        for (const int colour : seen_) {
            counts_[static_cast<std::size_t>(colour)] = 0;
        }
        seen_.clear();
        most_ = TERMINAL_BACKGROUND;
    }

private:
    std::array<int, 256> counts_{}; // the background's stays 0
    std::vector<int> seen_;
    int most_ = TERMINAL_BACKGROUND;
};

// Braille dots, two across and four down a cell, each a terminal colour.
struct DotGrid {
    int Width, Height;
    std::vector<int> Colours;
    int At(int x, int y) const {
        return Colours[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                       static_cast<std::size_t>(x)];
    }
};

// The pixels from first to the one before last of a dot, never none.
struct Span {
    int First, Last;
};
// Scales the dot's edges to pixels, rounding down, so that neighbouring dots meet without a gap.
// With more dots than pixels some would come out empty: for 4 dots over 3 pixels, dot 0 runs from
// 0 to 0, and is widened to show pixel 0, as dot 1 does. The product is taken in 64 bits so that a
// large picture does not overflow it.
Span PixelsOfDot(int dot, int dots, int pixels) {
    const auto at = [&](int d) {
        return static_cast<int>(static_cast<std::int64_t>(d) * pixels / dots);
    };
    return {std::min(at(dot), pixels - 1), std::max(at(dot + 1), at(dot) + 1)};
}

// terminal is the table made by TerminalColours, looked up by pixel index; an index beyond its end
// counts as background. A dot stays background when none of its pixels has ink.
DotGrid Dots(const IndexedPicture& picture, const std::vector<int>& terminal, int width,
             int height) {
    DotGrid grid{width, height, std::vector<int>(static_cast<std::size_t>(width) * height)};
    InkTally tally;
    for (int dy = 0; dy < height; ++dy) {
        const Span ys = PixelsOfDot(dy, height, picture.Height);
        for (int dx = 0; dx < width; ++dx) {
            const Span xs = PixelsOfDot(dx, width, picture.Width);
            tally.Clear();
            for (int y = ys.First; y < std::min(ys.Last, picture.Height); ++y) {
                for (int x = xs.First; x < std::min(xs.Last, picture.Width); ++x) {
                    const std::uint8_t index =
                        picture.Pixels[static_cast<std::size_t>(y) * picture.Width + x];
                    tally.Add(index < terminal.size() ? terminal[index] : TERMINAL_BACKGROUND);
                }
            }
            grid.Colours[static_cast<std::size_t>(dy) * width + dx] = tally.Most();
        }
    }
    return grid;
}

// Bits of a braille character by row, then column. Unicode numbers the upper three rows down the
// left side, then down the right, and the bottom row last. A lit left side is 0x01 + 0x02 + 0x04 +
// 0x40 = 0x47, the character U+2847.
constexpr std::array<std::array<int, 2>, 4> BRAILLE_BITS{
    {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};

// A cell has one foreground, so its lit dots share the colour that most of them have, and the
// others lose theirs. In monochrome the colours keep their default of -1, which DrawSymbols turns
// into pair 0.
SymbolCell CellOf(const DotGrid& dots, int column, int row, bool monochrome) {
    InkTally tally;
    int bits = 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 2; ++x) {
            const int colour = dots.At(column * 2 + x, row * 4 + y);
            if (colour != TERMINAL_BACKGROUND) {
                bits |= BRAILLE_BITS[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                tally.Add(colour);
            }
        }
    }
    SymbolCell cell;
    cell.Glyph = bits == 0 ? U' ' : bits == 0xFF ? U'\u2588' : static_cast<char32_t>(0x2800 + bits);
    if (!monochrome) {
        cell.Background = TERMINAL_BACKGROUND;
        cell.Foreground = tally.Most();
    }
    return cell;
}

} // namespace

CellArea FitPicture(int columns, int rows, int cellWidth, int cellHeight) {
    if (cellWidth <= 0 || cellHeight <= 0) {
        cellWidth = ASSUMED_CELL_WIDTH;
        cellHeight = ASSUMED_CELL_HEIGHT;
    }
    const double width = static_cast<double>(columns) * cellWidth;
    const double height = static_cast<double>(rows) * cellHeight;
    int fitColumns = columns;
    int fitRows = rows;
    // Compares the space with 4:3 without dividing. For 80x25 cells of the assumed 1x2 size the
    // space is 80x50; 240 > 200, so it is too wide, the rows stay at 25 and the columns become 50
    // * 4 / 3, rounded to 67. The spare 13 columns leave 6 on the left.
    if (width * 3 > height * 4) {
        fitColumns = static_cast<int>(std::lround(height * 4 / 3 / cellWidth));
    } else {
        fitRows = static_cast<int>(std::lround(width * 3 / 4 / cellHeight));
    }
    // Keeps a rounded result from reaching 0 or passing the space there is. The lower bound falls
    // to 0 when there are no columns, because std::clamp needs its bounds in order.
    fitColumns = std::clamp(fitColumns, std::min(columns, 1), columns);
    fitRows = std::clamp(fitRows, std::min(rows, 1), rows);
    return CellArea{(columns - fitColumns) / 2, (rows - fitRows) / 2, fitColumns, fitRows};
}

SymbolColours SymbolColoursFor(int terminalColours) {
    if (terminalColours >= 256) {
        return SymbolColours::Indexed240;
    }
    if (terminalColours >= 16) {
        return SymbolColours::Sixteen;
    }
    if (terminalColours >= 8) {
        return SymbolColours::Eight;
    }
    return SymbolColours::Monochrome;
}

// Gives one entry for each palette colour, in the same order, so that a pixel's index can look it
// up. Index 0 becomes the background whatever its RGB is; the cases below do not yield 0, so other
// colours stay visible as ink.
std::vector<int> TerminalColours(std::span<const Rgb> palette, SymbolColours colours) {
    std::vector<int> terminal;
    for (std::size_t index = 0; index < palette.size(); ++index) {
        const Rgb colour = palette[index];
        if (index == 0) {
            terminal.push_back(TERMINAL_BACKGROUND);
            continue;
        }
        switch (colours) {
        case SymbolColours::Monochrome:
            terminal.push_back(WHITE);
            break;
        case SymbolColours::Eight:
            terminal.push_back(EightColourOf(colour));
            break;
        case SymbolColours::Sixteen:
            terminal.push_back(NearestOf(colour, ANSI_COLOURS, 1));
            break;
        case SymbolColours::Indexed240:
            terminal.push_back(Nearest256Of(colour));
            break;
        }
    }
    return terminal;
}

std::vector<SymbolCell> SymbolPicture(const IndexedPicture& picture, int columns, int rows,
                                      SymbolColours colours) {
    // The palette is converted once, so that the sampling works on terminal colours: two palette
    // colours that land on the same one are counted together. An area of 67x25 cells is sampled as
    // 134x100 dots.
    const std::vector<int> terminal = TerminalColours(picture.Palette, colours);
    const DotGrid dots = Dots(picture, terminal, columns * 2, rows * 4);
    std::vector<SymbolCell> cells;
    cells.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cells.push_back(CellOf(dots, column, row, colours == SymbolColours::Monochrome));
        }
    }
    return cells;
}

// Unlike FitPicture, this puts nothing in place of an unknown cell size: DrawSixel fills in its
// fallback before calling.
std::string SixelPicture(const IndexedPicture& picture, int columns, int rows, int cellWidth,
                         int cellHeight) {
    ChafaPtr<ChafaCanvasConfig> config(chafa_canvas_config_new());
    chafa_canvas_config_set_pixel_mode(config.get(), CHAFA_PIXEL_MODE_SIXELS);
    chafa_canvas_config_set_canvas_mode(config.get(), CHAFA_CANVAS_MODE_TRUECOLOR);
    chafa_canvas_config_set_cell_geometry(config.get(), cellWidth, cellHeight);
    chafa_canvas_config_set_geometry(config.get(), columns, rows);
    // The picture has a handful of flat colours: dithering would only speckle them.
    chafa_canvas_config_set_dither_mode(config.get(), CHAFA_DITHER_MODE_NONE);
    ChafaPtr<ChafaCanvas> canvas = DrawnCanvas(config.get(), picture);

    // The fallback terminal description carries the standard sixel sequences.
    ChafaPtr<ChafaTermInfo> terminal(chafa_term_db_get_fallback_info(chafa_term_db_get_default()));
    ChafaPtr<GString> printed(chafa_canvas_print(canvas.get(), terminal.get()));
    // Takes the length from the GString and copies the text, because printed frees its buffer on
    // return.
    return std::string(printed->str, printed->len);
}
