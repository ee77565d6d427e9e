#pragma once

#include "hosts/common/KeyTable.h"

#include <string>

// A browser's keydown event: KeyboardEvent.code (the key's place), .key (what it means on the
// layout in use: a name such as "ArrowUp", or the character it types) and its modifiers.
struct DomKeyEvent {
    std::string Code;
    std::string Key;
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool AltGraph = false;
    bool Repeat = false;
};

// The key the event names, for the shared key table.
KeyPress KeyPressOf(const DomKeyEvent& event);

// What the key press means: the table's action, else the character it types in CP437 (no
// codes for a key that types nothing the PC can show, a dead key among them).
KeyAction DomKeyDown(const DomKeyEvent& event);
