#include "hosts/common/DomKeys.h"

#include <gtest/gtest.h>

namespace {

using Kind = KeyAction::Kind;

// Separate bits, so that a row can combine them, as CTRL | ALT | ALT_GRAPH does.
enum Modifiers { NONE = 0, SHIFT = 1, CTRL = 2, ALT = 4, ALT_GRAPH = 8 };

// Unpacks the bits into the event's flags in the order Shift, Ctrl, Alt, AltGr; the braces are
// positional, so the order must match DomKeyEvent.
DomKeyEvent Dom(std::string code, std::string key, int modifiers = NONE) {
    return {std::move(code),         std::move(key),         (modifiers & SHIFT) != 0,
            (modifiers & CTRL) != 0, (modifiers & ALT) != 0, (modifiers & ALT_GRAPH) != 0};
}

// An empty list is still of kind Keys: the event is handled but types nothing.
KeyAction Codes(std::vector<std::uint8_t> codes) {
    return {Kind::Keys, std::move(codes)};
}

// The same keys as the window's table test, as a browser reports them.
TEST(DomKeys, KeysGiveThePcCharacters) {
    struct Case {
        const char* What;
        DomKeyEvent Event;
        KeyAction Action;
    };
    // Keys without a character give 0 and then a scan code, so F1 is 0, 59. Ctrl with a letter
    // gives its place in the alphabet: 'z' is 26. For Alt the letter in key decides, so "a" on
    // KeyQ gives 30, the code for A; when key is no plain letter or digit, the physical key
    // decides, so "Ω" on KeyZ still gives 44 and "&" on Digit1 gives 120. AltGr wins over Ctrl and
    // Alt and types its character. On the keypad, key already tells whether Num Lock is on.
    const Case cases[] = {
        {"letter types it", Dom("KeyA", "a"), Codes({97})},
        {"shifted letter", Dom("KeyA", "A", SHIFT), Codes({65})},
        {"digit", Dom("Digit5", "5"), Codes({53})},
        {"space", Dom("Space", " "), Codes({32})},
        {"accented letter of the Italian layout", Dom("BracketLeft", "è"), Codes({138})},
        {"AltGr types its character", Dom("Semicolon", "@", ALT_GRAPH), Codes({64})},
        {"AltGr as Ctrl+Alt types too", Dom("Semicolon", "@", CTRL | ALT | ALT_GRAPH), Codes({64})},
        {"euro has no PC code", Dom("KeyE", "€", ALT_GRAPH), Codes({})},
        {"dead key types nothing yet", Dom("BracketRight", "Dead"), Codes({})},
        {"Shift alone", Dom("ShiftLeft", "Shift", SHIFT), Codes({})},
        {"Enter", Dom("Enter", "Enter"), Codes({13})},
        {"keypad Enter", Dom("NumpadEnter", "Enter"), Codes({13})},
        {"Esc", Dom("Escape", "Escape"), Codes({27})},
        {"Backspace", Dom("Backspace", "Backspace"), Codes({8})},
        {"Tab", Dom("Tab", "Tab"), Codes({9})},
        {"Shift+Tab", Dom("Tab", "Tab", SHIFT), Codes({0, 15})},
        {"Up", Dom("ArrowUp", "ArrowUp"), Codes({0, 72})},
        {"Down", Dom("ArrowDown", "ArrowDown"), Codes({0, 80})},
        {"Left", Dom("ArrowLeft", "ArrowLeft"), Codes({0, 75})},
        {"Right", Dom("ArrowRight", "ArrowRight"), Codes({0, 77})},
        {"Home", Dom("Home", "Home"), Codes({0, 71})},
        {"End", Dom("End", "End"), Codes({0, 79})},
        {"PgUp", Dom("PageUp", "PageUp"), Codes({0, 73})},
        {"PgDn", Dom("PageDown", "PageDown"), Codes({0, 81})},
        {"Ins", Dom("Insert", "Insert"), Codes({0, 82})},
        {"Del", Dom("Delete", "Delete"), Codes({0, 83})},
        {"F1", Dom("F1", "F1"), Codes({0, 59})},
        {"F10", Dom("F10", "F10"), Codes({0, 68})},
        {"Shift+F1", Dom("F1", "F1", SHIFT), Codes({0, 84})},
        {"Ctrl+F10", Dom("F10", "F10", CTRL), Codes({0, 103})},
        {"Alt+F1", Dom("F1", "F1", ALT), Codes({0, 104})},
        {"Alt+F10", Dom("F10", "F10", ALT), Codes({0, 113})},
        {"F11", Dom("F11", "F11"), Codes({0, 133})},
        {"F12", Dom("F12", "F12"), Codes({0, 134})},
        {"Alt+A", Dom("KeyA", "a", ALT), Codes({0, 30})},
        {"Alt+Q with Shift", Dom("KeyQ", "Q", ALT | SHIFT), Codes({0, 16})},
        {"Alt+Z typing a symbol of its own", Dom("KeyZ", "Ω", ALT), Codes({0, 44})},
        {"Alt+A on AZERTY is where Q is", Dom("KeyQ", "a", ALT), Codes({0, 30})},
        {"Ctrl+A", Dom("KeyA", "a", CTRL), Codes({1})},
        {"Ctrl+Z", Dom("KeyZ", "z", CTRL), Codes({26})},
        {"Alt+1", Dom("Digit1", "1", ALT), Codes({0, 120})},
        {"Alt+0", Dom("Digit0", "0", ALT), Codes({0, 129})},
        {"Alt+1 on AZERTY", Dom("Digit1", "&", ALT), Codes({0, 120})},
        {"Ctrl+[ is Esc", Dom("BracketLeft", "[", CTRL), Codes({27})},
        {"Ctrl+digit gives nothing", Dom("Digit1", "1", CTRL), Codes({})},
        {"Alt+comma gives nothing", Dom("Comma", ",", ALT), Codes({})},
        {"keypad 8 without Num Lock is Up", Dom("Numpad8", "ArrowUp"), Codes({0, 72})},
        {"keypad point without Num Lock is Del", Dom("NumpadDecimal", "Delete"), Codes({0, 83})},
        {"keypad 5 without Num Lock gives nothing", Dom("Numpad5", "Clear"), Codes({})},
        {"keypad digit with Num Lock types it", Dom("Numpad8", "8"), Codes({56})},
        {"keypad plus types it", Dom("NumpadAdd", "+"), Codes({43})},
        {"Alt+Enter is the page's", Dom("Enter", "Enter", ALT), {Kind::ToggleFullScreen, {}}},
        {"Ctrl+F5 is the page's", Dom("F5", "F5", CTRL), {Kind::Screenshot, {}}},
    };
    for (const Case& c : cases) {
        // Compares kind and bytes together, so a page request must come without any key bytes.
        EXPECT_EQ(DomKeyDown(c.Event), c.Action) << c.What;
    }
}

} // namespace
