#include "platform/Console.h"

#include "platform/Keyboard.h"

#include <algorithm>

namespace {
constexpr std::uint8_t BACKSPACE = 8;
constexpr std::uint8_t ENTER = 13;
constexpr std::uint8_t ESC = 27;
} // namespace

void Console::ClearScreen() {
    cells_.fill(Cell{' ', attribute_});
    column_ = 1;
    row_ = 1;
    Touch();
}

// After a write to column 80 the column stands at 81, and Index(81, row) is already the end of the
// row, so nothing is cleared.
void Console::ClearToEndOfRow() {
    std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(Index(column_, row_)),
              cells_.begin() + static_cast<std::ptrdiff_t>(Index(1, row_) + COLUMNS),
              Cell{' ', attribute_});
    Touch();
}

void Console::MoveCursor(int column, int row) {
    column_ = std::clamp(column, 1, COLUMNS);
    row_ = std::clamp(row, 1, ROWS);
    Touch();
}

// Touches no cell, so the version stays; the attribute shows in cells written or blanked later.
// Foreground 14 on background 1 packs to 0x1E.
void Console::SetColours(int foreground, int background) {
    attribute_ = static_cast<std::uint8_t>((background & 0x07) << 4 | (foreground & 0x0F));
}

void Console::WriteChar(std::uint8_t code) {
    // The wrap waits for the next character, so filling column 80 of row 25 does not scroll yet.
    if (column_ > COLUMNS) {
        NewLine();
    }
    cells_[Index(column_, row_)] = Cell{code, attribute_};
    ++column_;
    Touch();
}

void Console::Write(std::string_view text) {
    for (char code : text) {
        WriteChar(static_cast<std::uint8_t>(code));
    }
}

void Console::WriteInteger(long long value) {
    Write(std::to_string(value));
}

void Console::NewLine() {
    column_ = 1;
    if (row_ == ROWS) {
        ScrollUp();
    } else {
        ++row_;
    }
    Touch();
}

void Console::ScrollUp() {
    std::copy(cells_.begin() + COLUMNS, cells_.end(), cells_.begin());
    std::fill(cells_.end() - COLUMNS, cells_.end(), Cell{' ', attribute_});
}

std::string Console::RowText(int row) const {
    std::string text;
    for (int column = 1; column <= COLUMNS; ++column) {
        text += static_cast<char>(CellAt(column, row).Code);
    }
    return text;
}

void Console::SetCursorShape(std::uint8_t startLine, std::uint8_t endLine) {
    cursorStart_ = startLine;
    cursorEnd_ = endLine;
    Touch();
}

std::string Console::ReadLine(Keyboard& keyboard) {
    std::string line = *EditLine(keyboard, "", MAX_LINE, 0);
    NewLine();
    return line;
}

std::optional<std::string> Console::EditLine(Keyboard& keyboard, std::string line,
                                             std::size_t longest, std::uint8_t leaveKey) {
    // Echoed characters may wrap onto following rows; editing walks back over them.
    auto eraseLast = [&] {
        line.pop_back();
        if (column_ > 1) {
            --column_;
        } else if (row_ > 1) {
            --row_;
            column_ = COLUMNS;
        }
        cells_[Index(column_, row_)] = Cell{' ', attribute_};
        Touch();
    };
    Write(line);
    for (;;) {
        std::uint8_t code = keyboard.ReadChar();
        if (code == ENTER) {
            return line;
        }
        if (code == 0) {
            // An extended key (an arrow, a function key) is no part of a typed line.
            keyboard.ReadChar();
        } else if (line.empty() && code == leaveKey) {
            return std::nullopt;
        } else if (code == BACKSPACE) {
            if (!line.empty()) {
                eraseLast();
            }
        } else if (code == ESC) {
            while (!line.empty()) {
                eraseLast();
            }
        } else if (line.size() < longest) {
            // A full line takes no more keys, so the echo never runs on towards row 25.
            WriteChar(code);
            line += static_cast<char>(code);
        }
    }
}
