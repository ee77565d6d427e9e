#pragma once

#include <SDL_keyboard.h>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What one key press in the window means.
struct KeyAction {
    enum class Kind { Keys, ToggleFullScreen, Screenshot };
    Kind What = Kind::Keys;
    // Raw PC characters (an extended key is 0, then its scan code); none for a key the PC
    // keyboard gives nothing for.
    std::vector<std::uint8_t> Codes;
    bool operator==(const KeyAction&) const = default;
};

// nullopt when the key types a character, which then arrives as text input. A key that has an
// action of its own also swallows the text input it may produce (Alt+A must not type "a").
std::optional<KeyAction> KeyDownAction(const SDL_Keysym& key);

// Typed text as CP437 codes; a character the PC cannot show is dropped.
std::vector<std::uint8_t> TextCodes(std::string_view utf8);
