#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A key as the front ends see it, whatever their toolkit: the keys the PC keyboard gives codes
// for, and Other for the rest (they type text, or nothing).
enum class Key {
    Other,
    Enter,
    Escape,
    Backspace,
    Tab,
    Function, // F1 ... F12 by Number
    Home,
    Up,
    PageUp,
    Left,
    Right,
    End,
    Down,
    PageDown,
    Insert,
    Delete,
    Letter, // A ... Z by Number 0 ... 25
    Digit,  // the top row's 0 ... 9 by Number
    LeftBracket,
    KeypadCentre, // the keypad's 5 while Num Lock is off
};

struct KeyPress {
    Key What = Key::Other;
    int Number = 0;
    bool LeftAlt = false; // the right Alt is AltGr on most layouts, which types characters
    bool RightAlt = false;
    bool Ctrl = false;
    bool Shift = false;
};

// What one key press means to the program's front end.
struct KeyAction {
    enum class Kind { Keys, ToggleFullScreen, Screenshot };
    Kind What = Kind::Keys;
    // Raw PC characters (an extended key is 0, then its scan code); none for a key the PC
    // keyboard gives nothing for.
    std::vector<std::uint8_t> Codes;
    bool operator==(const KeyAction&) const = default;
};

// nullopt when the key types a character, which then arrives as text. A key that has an action
// of its own also swallows the text it may produce (Alt+A must not type "a").
std::optional<KeyAction> KeyDownAction(const KeyPress& key);

// Typed text as CP437 codes; a character the PC cannot show is dropped.
std::vector<std::uint8_t> TextCodes(std::string_view utf8);
