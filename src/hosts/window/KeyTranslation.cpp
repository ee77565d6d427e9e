/*
 * Turns an SDL key event into the KeyPress that the shared key table understands. KeyPressOf first
 * names the key by its symbol, then lets the keypad's scan code override that name while Num Lock
 * is off, and adds the modifiers. Keys that neither way recognises come out as Key::Other.
 */
#include "hosts/window/KeyTranslation.h"

namespace {

Key NavigationKey(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_HOME:
        return Key::Home;
    case SDLK_UP:
        return Key::Up;
    case SDLK_PAGEUP:
        return Key::PageUp;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_END:
        return Key::End;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_PAGEDOWN:
        return Key::PageDown;
    case SDLK_INSERT:
        return Key::Insert;
    case SDLK_DELETE:
        return Key::Delete;
    default:
        return Key::Other;
    }
}

// The keypad's digits are the navigation keys while Num Lock is off; while it is on they
// type their digits. Scan codes, because the key symbols follow the lock state.
Key KeypadTwin(SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_KP_7:
        return Key::Home;
    case SDL_SCANCODE_KP_8:
        return Key::Up;
    case SDL_SCANCODE_KP_9:
        return Key::PageUp;
    case SDL_SCANCODE_KP_4:
        return Key::Left;
    case SDL_SCANCODE_KP_5:
        return Key::KeypadCentre;
    case SDL_SCANCODE_KP_6:
        return Key::Right;
    case SDL_SCANCODE_KP_1:
        return Key::End;
    case SDL_SCANCODE_KP_2:
        return Key::Down;
    case SDL_SCANCODE_KP_3:
        return Key::PageDown;
    case SDL_SCANCODE_KP_0:
        return Key::Insert;
    case SDL_SCANCODE_KP_PERIOD:
        return Key::Delete;
    default:
        return Key::Other;
    }
}

// The second value tells apart the keys of one kind: F1 to F12 give 1 to 12, letters count from a
// = 0, so c gives 2, and digits give their own value. For other keys it is 0. SDL's letter symbols
// are the lower-case ones even with Shift held, so one range is enough.
std::pair<Key, int> KeyOfSymbol(SDL_Keycode sym) {
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        return {Key::Function, static_cast<int>(sym - SDLK_F1) + 1};
    }
    if (sym >= SDLK_a && sym <= SDLK_z) {
        return {Key::Letter, static_cast<int>(sym - SDLK_a)};
    }
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return {Key::Digit, static_cast<int>(sym - SDLK_0)};
    }
    switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return {Key::Enter, 0};
    case SDLK_ESCAPE:
        return {Key::Escape, 0};
    case SDLK_BACKSPACE:
        return {Key::Backspace, 0};
    case SDLK_TAB:
        return {Key::Tab, 0};
    case SDLK_LEFTBRACKET:
        return {Key::LeftBracket, 0};
    default:
        return {NavigationKey(sym), 0};
    }
}

} // namespace

KeyPress KeyPressOf(const SDL_Keysym& key) {
    auto [what, number] = KeyOfSymbol(key.sym);
    // With Num Lock on, the name from the symbol stands; the keypad's digits have symbols outside
    // SDLK_0 to SDLK_9 and so stay Key::Other here.
    if (const Key twin = KeypadTwin(key.scancode); twin != Key::Other && !(key.mod & KMOD_NUM)) {
        what = twin;
        // The symbol may have set a number that means nothing for a navigation key.
        number = 0;
    }
    // The two Alt keys are reported apart, while either Ctrl or either Shift will do.
    return {what,
            number,
            (key.mod & KMOD_LALT) != 0,
            (key.mod & KMOD_RALT) != 0,
            (key.mod & KMOD_CTRL) != 0,
            (key.mod & KMOD_SHIFT) != 0};
}
