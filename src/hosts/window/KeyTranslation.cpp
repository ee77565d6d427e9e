#include "hosts/window/KeyTranslation.h"

#include "platform/Cp437.h"

#include <array>

namespace {

constexpr std::uint8_t ENTER = 13;
constexpr std::uint8_t ESC = 27;
constexpr std::uint8_t BACKSPACE = 8;
constexpr std::uint8_t TAB = 9;

constexpr std::uint8_t SCAN_F1 = 0x3B;
constexpr std::uint8_t SCAN_SHIFT_F1 = 0x54;
constexpr std::uint8_t SCAN_CTRL_F1 = 0x5E;
constexpr std::uint8_t SCAN_ALT_F1 = 0x68;
constexpr std::uint8_t SCAN_SHIFT_TAB = 0x0F;
constexpr std::uint8_t SCAN_ALT_1 = 0x78;
constexpr std::uint8_t SCAN_F11 = 0x85;
constexpr std::uint8_t SCAN_F12 = 0x86;

// PC scan codes of the letter keys, A to Z.
constexpr std::array<std::uint8_t, 26> LETTER_SCANS{
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

KeyAction Keys(std::vector<std::uint8_t> codes) {
    return {KeyAction::Kind::Keys, std::move(codes)};
}

KeyAction Extended(std::uint8_t scan) {
    return Keys({0, scan});
}

std::optional<std::uint8_t> NavigationScan(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_HOME:
        return 0x47;
    case SDLK_UP:
        return 0x48;
    case SDLK_PAGEUP:
        return 0x49;
    case SDLK_LEFT:
        return 0x4B;
    case SDLK_RIGHT:
        return 0x4D;
    case SDLK_END:
        return 0x4F;
    case SDLK_DOWN:
        return 0x50;
    case SDLK_PAGEDOWN:
        return 0x51;
    case SDLK_INSERT:
        return 0x52;
    case SDLK_DELETE:
        return 0x53;
    default:
        return std::nullopt;
    }
}

// The keypad's digits are the navigation keys while Num Lock is off; while it is on they
// type their digits. Scan codes, because the key symbols follow the lock state.
std::optional<SDL_Keycode> KeypadTwin(SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_KP_7:
        return SDLK_HOME;
    case SDL_SCANCODE_KP_8:
        return SDLK_UP;
    case SDL_SCANCODE_KP_9:
        return SDLK_PAGEUP;
    case SDL_SCANCODE_KP_4:
        return SDLK_LEFT;
    case SDL_SCANCODE_KP_6:
        return SDLK_RIGHT;
    case SDL_SCANCODE_KP_1:
        return SDLK_END;
    case SDL_SCANCODE_KP_2:
        return SDLK_DOWN;
    case SDL_SCANCODE_KP_3:
        return SDLK_PAGEDOWN;
    case SDL_SCANCODE_KP_0:
        return SDLK_INSERT;
    case SDL_SCANCODE_KP_PERIOD:
        return SDLK_DELETE;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<KeyAction> KeyDownAction(const SDL_Keysym& key) {
    // Right Alt is AltGr on most layouts, which types characters (AltGr+ò is @ in Italy).
    const bool alt = key.mod & KMOD_LALT;
    const bool ctrl = key.mod & KMOD_CTRL;
    const bool shift = key.mod & KMOD_SHIFT;
    const bool numLock = key.mod & KMOD_NUM;
    SDL_Keycode sym = key.sym;
    if (auto twin = KeypadTwin(key.scancode); twin && !numLock) {
        sym = *twin;
    }

    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) {
        if (key.mod & KMOD_ALT) {
            return KeyAction{KeyAction::Kind::ToggleFullScreen, {}};
        }
        return Keys({ENTER});
    }
    if (sym == SDLK_F5 && ctrl) {
        return KeyAction{KeyAction::Kind::Screenshot, {}};
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F10) {
        const auto offset = static_cast<std::uint8_t>(sym - SDLK_F1);
        const std::uint8_t base = alt     ? SCAN_ALT_F1
                                  : ctrl  ? SCAN_CTRL_F1
                                  : shift ? SCAN_SHIFT_F1
                                          : SCAN_F1;
        return Extended(static_cast<std::uint8_t>(base + offset));
    }
    if (auto scan = NavigationScan(sym)) {
        return Extended(*scan);
    }
    switch (sym) {
    case SDLK_ESCAPE:
        return Keys({ESC});
    case SDLK_BACKSPACE:
        return Keys({BACKSPACE});
    case SDLK_TAB:
        return shift ? Extended(SCAN_SHIFT_TAB) : Keys({TAB});
    case SDLK_F11:
        return Extended(SCAN_F11);
    case SDLK_F12:
        return Extended(SCAN_F12);
    default:
        break;
    }
    if (alt && sym >= SDLK_0 && sym <= SDLK_9) {
        // Alt+1 ... Alt+9, Alt+0 in the order of the keyboard's top row.
        const int index = sym == SDLK_0 ? 9 : static_cast<int>(sym - SDLK_1);
        return Extended(static_cast<std::uint8_t>(SCAN_ALT_1 + index));
    }
    if (ctrl && sym == SDLK_LEFTBRACKET) {
        return Keys({ESC});
    }
    if (sym >= SDLK_a && sym <= SDLK_z) {
        const auto letter = static_cast<std::size_t>(sym - SDLK_a);
        if (alt) {
            return Extended(LETTER_SCANS[letter]);
        }
        if (ctrl) {
            return Keys({static_cast<std::uint8_t>(letter + 1)});
        }
    }
    if (alt || ctrl || (key.scancode == SDL_SCANCODE_KP_5 && !numLock)) {
        // The PC keyboard gives nothing for these (Ctrl+1, Alt+comma, the keypad's middle key
        // without Num Lock); their text must not reach the program either.
        return Keys({});
    }
    return std::nullopt;
}

std::vector<std::uint8_t> TextCodes(std::string_view utf8) {
    std::vector<std::uint8_t> codes;
    while (!utf8.empty()) {
        auto decoded = DecodeUtf8(utf8);
        if (!decoded) {
            break;
        }
        if (auto code = UnicodeToCp437(decoded->Character)) {
            codes.push_back(*code);
        }
        utf8.remove_prefix(decoded->Length);
    }
    return codes;
}
