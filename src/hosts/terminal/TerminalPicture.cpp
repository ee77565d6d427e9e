#include "hosts/terminal/TerminalPicture.h"

#include <algorithm>
#include <chafa.h>
#include <cmath>
#include <memory>

namespace {

// A terminal cell is about twice as tall as it is wide when the terminal does not say.
constexpr int ASSUMED_CELL_WIDTH = 1;
constexpr int ASSUMED_CELL_HEIGHT = 2;

struct ChafaDeleter {
    void operator()(ChafaCanvasConfig* config) const { chafa_canvas_config_unref(config); }
    void operator()(ChafaCanvas* canvas) const { chafa_canvas_unref(canvas); }
    void operator()(ChafaSymbolMap* map) const { chafa_symbol_map_unref(map); }
    void operator()(ChafaTermInfo* info) const { chafa_term_info_unref(info); }
    void operator()(GString* text) const { g_string_free(text, TRUE); }
};
template <typename T> using ChafaPtr = std::unique_ptr<T, ChafaDeleter>;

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

ChafaCanvasMode CanvasMode(SymbolColours colours) {
    switch (colours) {
    case SymbolColours::Monochrome:
        return CHAFA_CANVAS_MODE_FGBG;
    case SymbolColours::Eight:
        return CHAFA_CANVAS_MODE_INDEXED_8;
    case SymbolColours::Sixteen:
        return CHAFA_CANVAS_MODE_INDEXED_16;
    case SymbolColours::Indexed240:
        break;
    }
    // The first sixteen colours of a 256-colour terminal vary with its theme.
    return CHAFA_CANVAS_MODE_INDEXED_240;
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
    if (width * 3 > height * 4) {
        fitColumns = static_cast<int>(std::lround(height * 4 / 3 / cellWidth));
    } else {
        fitRows = static_cast<int>(std::lround(width * 3 / 4 / cellHeight));
    }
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

std::vector<SymbolCell> SymbolPicture(const IndexedPicture& picture, int columns, int rows,
                                      SymbolColours colours) {
    ChafaPtr<ChafaSymbolMap> symbols(chafa_symbol_map_new());
    chafa_symbol_map_add_by_tags(symbols.get(),
                                 static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK |
                                                              CHAFA_SYMBOL_TAG_BRAILLE |
                                                              CHAFA_SYMBOL_TAG_SPACE));
    chafa_symbol_map_remove_by_tags(symbols.get(), CHAFA_SYMBOL_TAG_WIDE);

    ChafaPtr<ChafaCanvasConfig> config(chafa_canvas_config_new());
    chafa_canvas_config_set_geometry(config.get(), columns, rows);
    chafa_canvas_config_set_canvas_mode(config.get(), CanvasMode(colours));
    chafa_canvas_config_set_symbol_map(config.get(), symbols.get());
    if (colours == SymbolColours::Monochrome) {
        // With ink or no ink alone, the grey of a thin line scaled down would vanish.
        chafa_canvas_config_set_dither_mode(config.get(), CHAFA_DITHER_MODE_ORDERED);
    }
    ChafaPtr<ChafaCanvas> canvas = DrawnCanvas(config.get(), picture);

    std::vector<SymbolCell> cells;
    cells.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            SymbolCell cell;
            cell.Glyph = chafa_canvas_get_char_at(canvas.get(), x, y);
            if (colours != SymbolColours::Monochrome) {
                chafa_canvas_get_raw_colors_at(canvas.get(), x, y, &cell.Foreground,
                                               &cell.Background);
                // A cell drawn with its background alone has no foreground.
                cell.Background = std::max(cell.Background, 0);
                if (cell.Foreground < 0) {
                    cell.Foreground = cell.Background;
                }
            }
            cells.push_back(cell);
        }
    }
    return cells;
}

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
    return std::string(printed->str, printed->len);
}
