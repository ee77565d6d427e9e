#pragma once

#include <cstdint>

struct Program;

// The code every menu and question compares: digits 0-9, letters 10-35, then the
// special keys; 70 stands for any key not in the map.
using KeyCode = std::uint8_t;

inline constexpr KeyCode KEY_M = 22;
inline constexpr KeyCode KEY_N = 23;
inline constexpr KeyCode KEY_S = 28;
inline constexpr KeyCode KEY_SPACE = 36;
inline constexpr KeyCode KEY_ENTER = 37;
inline constexpr KeyCode KEY_ESC = 38;
inline constexpr KeyCode KEY_BACKSPACE = 39;
inline constexpr KeyCode KEY_F2 = 49;
inline constexpr KeyCode KEY_OTHER = 70;

KeyCode KeyCodeOf(std::uint8_t character);
KeyCode ExtendedKeyCodeOf(std::uint8_t scanCode);

// Blocks for one key press.
KeyCode ReadKeyCode(Program& p);
