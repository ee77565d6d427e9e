/*
 * Reads a key press and turns it into the one code that menus and questions compare. ReadKeyCode
 * takes a character, and a 0 there announces an extended key whose scan code comes next. KeyCodeOf
 * and ExtendedKeyCodeOf map the two kinds, and what neither knows becomes KEY_OTHER.
 */
#include "textui/KeyCodes.h"

#include "state/Program.h"

#include <array>

KeyCode KeyCodeOf(std::uint8_t character) {
    if (character >= '0' && character <= '9') {
        return static_cast<KeyCode>(character - '0');
    }
    if (character >= 'A' && character <= 'Z') {
        // S lies 18 after A, so it gives 10 + 18 = 28, which is KEY_S.
        return static_cast<KeyCode>(10 + character - 'A');
    }
    if (character >= 'a' && character <= 'z') {
        return static_cast<KeyCode>(10 + character - 'a');
    }
    switch (character) {
    case ' ':
        return KEY_SPACE;
    case 13:
        return KEY_ENTER;
    case 27:
        return KEY_ESC;
    case 8:
        return KEY_BACKSPACE;
    case '+':
        return 58;
    case '-':
        return 59;
    default:
        return KEY_OTHER;
    }
}

KeyCode ExtendedKeyCodeOf(std::uint8_t scanCode) {
    // Cursor keys in the program's order, not their scan codes' order.
    constexpr std::array<std::uint8_t, 8> CURSOR_SCANS{0x48, 0x4B, 0x4D, 0x50,
                                                       0x47, 0x49, 0x4F, 0x51};
    for (std::size_t i = 0; i < CURSOR_SCANS.size(); ++i) {
        if (scanCode == CURSOR_SCANS[i]) {
            // The place in the table makes the code: 0x50 stands at index 3 and gives 43.
            return static_cast<KeyCode>(40 + i);
        }
    }
    if (scanCode >= 0x3B && scanCode <= 0x44) { // F1-F10
        // F2 is 0x3C and gives 48 + 1 = 49, which is KEY_F2.
        return static_cast<KeyCode>(48 + scanCode - 0x3B);
    }
    if (scanCode >= 0x68 && scanCode <= 0x71) { // Alt+F1-F10
        return static_cast<KeyCode>(60 + scanCode - 0x68);
    }
    return KEY_OTHER;
}

KeyCode ReadKeyCode(Program& p) {
    std::uint8_t character = p.Pc.Kbd.ReadChar();
    if (character == 0) {
        // The scan code has to be taken now; left waiting, 0x50 would pass for the letter P at the
        // next call.
        return ExtendedKeyCodeOf(p.Pc.Kbd.ReadChar());
    }
    return KeyCodeOf(character);
}
