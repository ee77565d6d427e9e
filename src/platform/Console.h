#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Keyboard;

// The 80x25 text screen of the emulated PC. Texts are CP437 bytes; columns and
// rows count from 1.
class Console {
public:
    static constexpr int COLUMNS = 80;
    static constexpr int ROWS = 25;
    static constexpr std::size_t MAX_LINE = 80;

    struct Cell {
        std::uint8_t Code = ' ';
        std::uint8_t Attribute = 0x0F;
        bool operator==(const Cell&) const = default;
    };

    void ClearScreen();
    void ClearToEndOfRow();
    void MoveCursor(int column, int row);
    int CursorColumn() const { return column_; }
    int CursorRow() const { return row_; }
    void SetColours(int foreground, int background);

    void Write(std::string_view text);
    void WriteChar(std::uint8_t code);
    void WriteInteger(long long value);
    void NewLine();

    // Echoed line input of at most MAX_LINE characters; further keys and extended keys are
    // ignored. Backspace removes the last character, Esc all of them, Enter ends the line
    // and moves to column 1 of the next row.
    std::string ReadLine(Keyboard& keyboard);

    // The same editing in place, from `line` (echoed first), of at most `longest` characters;
    // Enter leaves the cursor after the text. `leaveKey` typed on an empty line ends the
    // editing with none (0: no such key).
    std::optional<std::string> EditLine(Keyboard& keyboard, std::string line, std::size_t longest,
                                        std::uint8_t leaveKey);

    // BIOS cursor shape: bit 5 of the start line hides the cursor.
    void SetCursorShape(std::uint8_t startLine, std::uint8_t endLine);
    std::uint8_t CursorStartLine() const { return cursorStart_; }
    std::uint8_t CursorEndLine() const { return cursorEnd_; }
    bool CursorVisible() const { return (cursorStart_ & 0x20) == 0; }

    const Cell& CellAt(int column, int row) const { return cells_[Index(column, row)]; }
    // Row as CP437 codes, all 80 columns.
    std::string RowText(int row) const;
    // Grows on every change, so a host can skip redrawing an unchanged screen.
    std::uint64_t Version() const { return version_; }

private:
    static std::size_t Index(int column, int row) {
        return static_cast<std::size_t>((row - 1) * COLUMNS + (column - 1));
    }
    void ScrollUp();
    void Touch() { ++version_; }

    std::array<Cell, COLUMNS * ROWS> cells_{};
    int column_ = 1;
    int row_ = 1;
    std::uint8_t attribute_ = 0x0F;
    std::uint8_t cursorStart_ = 6;
    std::uint8_t cursorEnd_ = 7;
    std::uint64_t version_ = 0;
};
