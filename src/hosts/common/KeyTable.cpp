#include "hosts/common/KeyTable.h"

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

std::optional<std::uint8_t> NavigationScan(Key key) {
    switch (key) {
    case Key::Home:
        return 0x47;
    case Key::Up:
        return 0x48;
    case Key::PageUp:
        return 0x49;
    case Key::Left:
        return 0x4B;
    case Key::Right:
        return 0x4D;
    case Key::End:
        return 0x4F;
    case Key::Down:
        return 0x50;
    case Key::PageDown:
        return 0x51;
    case Key::Insert:
        return 0x52;
    case Key::Delete:
        return 0x53;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<KeyAction> KeyDownAction(const KeyPress& key) {
    const bool alt = key.LeftAlt;
    const bool ctrl = key.Ctrl;
    const bool shift = key.Shift;
    const int number = key.Number;

    if (key.What == Key::Enter) {
        if (key.LeftAlt || key.RightAlt) {
            return KeyAction{KeyAction::Kind::ToggleFullScreen, {}};
        }
        return Keys({ENTER});
    }
    if (key.What == Key::Function && number == 5 && ctrl) {
        return KeyAction{KeyAction::Kind::Screenshot, {}};
    }
    if (key.What == Key::Function && number >= 1 && number <= 10) {
        const auto offset = static_cast<std::uint8_t>(number - 1);
        const std::uint8_t base = alt     ? SCAN_ALT_F1
                                  : ctrl  ? SCAN_CTRL_F1
                                  : shift ? SCAN_SHIFT_F1
                                          : SCAN_F1;
        return Extended(static_cast<std::uint8_t>(base + offset));
    }
    if (auto scan = NavigationScan(key.What)) {
        return Extended(*scan);
    }
    switch (key.What) {
    case Key::Escape:
        return Keys({ESC});
    case Key::Backspace:
        return Keys({BACKSPACE});
    case Key::Tab:
        return shift ? Extended(SCAN_SHIFT_TAB) : Keys({TAB});
    case Key::Function:
        if (number == 11) {
            return Extended(SCAN_F11);
        }
        if (number == 12) {
            return Extended(SCAN_F12);
        }
        break;
    default:
        break;
    }
    if (alt && key.What == Key::Digit && number >= 0 && number <= 9) {
        // Alt+1 ... Alt+9, Alt+0 in the order of the keyboard's top row.
        const int index = number == 0 ? 9 : number - 1;
        return Extended(static_cast<std::uint8_t>(SCAN_ALT_1 + index));
    }
    if (ctrl && key.What == Key::LeftBracket) {
        return Keys({ESC});
    }
    if (key.What == Key::Letter && number >= 0 && number < 26) {
        const auto letter = static_cast<std::size_t>(number);
        if (alt) {
            return Extended(LETTER_SCANS[letter]);
        }
        if (ctrl) {
            return Keys({static_cast<std::uint8_t>(letter + 1)});
        }
    }
    if (alt || ctrl || key.What == Key::KeypadCentre) {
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
