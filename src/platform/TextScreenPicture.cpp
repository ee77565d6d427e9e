#include "platform/TextScreenPicture.h"

#include "platform/Console.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<Rgb, 16> TEXT_PALETTE{{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

constexpr std::uint8_t CURSOR_HIDDEN = 0x20;
constexpr std::uint8_t SHAPE_LINE_MASK = 0x1F;
constexpr int CGA_CELL_LINES = 8;

// The VGA repeats the eighth glyph column into the ninth for the line-drawing range, so boxes
// join up; every other code gets a blank ninth column.
bool ContinuesIntoNinthColumn(std::uint8_t code) {
    return code >= 0xC0 && code <= 0xDF;
}

} // namespace

std::span<const Rgb, 16> TextPalette() {
    return TEXT_PALETTE;
}

std::optional<CursorLines> CursorCellLines(std::uint8_t startLine, std::uint8_t endLine) {
    if (startLine & CURSOR_HIDDEN) {
        return std::nullopt;
    }
    int first = startLine & SHAPE_LINE_MASK;
    int last = endLine & SHAPE_LINE_MASK;
    if (first > last) {
        return std::nullopt;
    }
    if (last < CGA_CELL_LINES) {
        // An underline stays two lines thin at the bottom; a taller shape covers the same part
        // of the taller cell.
        first = last - first <= 1 ? 2 * last : 2 * first;
        last = 2 * last + 1;
    }
    if (first >= CELL_HEIGHT) {
        return std::nullopt;
    }
    return CursorLines{first, std::min(last, CELL_HEIGHT - 1)};
}

ScreenPicture TextScreenPicture(const Console& text, GlyphRows glyphOf, bool cursorLit) {
    ScreenPicture image{
        TEXT_WIDTH,
        TEXT_HEIGHT,
        std::vector<std::uint8_t>(static_cast<std::size_t>(TEXT_WIDTH * TEXT_HEIGHT)),
        {TEXT_PALETTE.begin(), TEXT_PALETTE.end()}};
    for (int row = 0; row < Console::ROWS; ++row) {
        for (int column = 0; column < Console::COLUMNS; ++column) {
            const Console::Cell& cell = text.CellAt(column + 1, row + 1);
            const std::uint8_t foreground = cell.Attribute & 0x0F;
            // Bit 7 would blink; the console never sets it.
            const std::uint8_t background = (cell.Attribute >> 4) & 0x07;
            const bool ninth = ContinuesIntoNinthColumn(cell.Code);
            const auto glyph = glyphOf(cell.Code);
            for (int line = 0; line < CELL_HEIGHT; ++line) {
                const unsigned bits = glyph[static_cast<std::size_t>(line)];
                std::uint8_t* out = &image.Pixels[static_cast<std::size_t>(
                    (row * CELL_HEIGHT + line) * TEXT_WIDTH + column * CELL_WIDTH)];
                for (int x = 0; x < 8; ++x) {
                    out[x] = (bits & (0x80u >> x)) ? foreground : background;
                }
                out[8] = ninth && (bits & 0x01u) ? foreground : background;
            }
        }
    }
    const auto lines = CursorCellLines(text.CursorStartLine(), text.CursorEndLine());
    if (cursorLit && lines) {
        // After the last column the cursor waits at the row's end until the next character.
        const int column = std::min(text.CursorColumn(), Console::COLUMNS) - 1;
        const int row = text.CursorRow() - 1;
        const std::uint8_t colour = text.CellAt(column + 1, row + 1).Attribute & 0x0F;
        for (int line = lines->First; line <= lines->Last; ++line) {
            std::uint8_t* out = &image.Pixels[static_cast<std::size_t>(
                (row * CELL_HEIGHT + line) * TEXT_WIDTH + column * CELL_WIDTH)];
            std::fill(out, out + CELL_WIDTH, colour);
        }
    }
    return image;
}
