#pragma once

#include "hosts/common/KeyTable.h"

#include <SDL_keyboard.h>
#include <optional>

// The key an SDL key event names, for the shared key table.
KeyPress KeyPressOf(const SDL_Keysym& key);

inline std::optional<KeyAction> KeyDownAction(const SDL_Keysym& key) {
    return KeyDownAction(KeyPressOf(key));
}
