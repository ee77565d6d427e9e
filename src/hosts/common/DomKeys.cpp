#include "hosts/common/DomKeys.h"

#include "platform/Cp437.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, Key>, 15> NAMED_KEYS{{
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"Home", Key::Home},
    {"ArrowUp", Key::Up},
    {"PageUp", Key::PageUp},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"End", Key::End},
    {"ArrowDown", Key::Down},
    {"PageDown", Key::PageDown},
    {"Insert", Key::Insert},
    {"Delete", Key::Delete},
    {"[", Key::LeftBracket},
}};

char AsciiLetter(std::string_view text) {
    if (text.size() != 1) {
        return 0;
    }
    const char c = text[0];
    if (c >= 'a' && c <= 'z') {
        return c;
    }
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : 0;
}

// The key by what it means on the layout, as a key symbol would; the place only where the
// meaning is no key of the table (Alt+A types "å" on some systems; AZERTY's top row types
// "&" where the digit 1 is).
std::pair<Key, int> KeyOf(const DomKeyEvent& event) {
    const std::string_view key = event.Key;
    const std::string_view code = event.Code;
    if (code == "NumpadEnter") {
        return {Key::Enter, 0};
    }
    // The keypad's 5 names itself "Clear" while Num Lock is off; its other keys already name
    // the navigation keys they stand for.
    if (code == "Numpad5" && key == "Clear") {
        return {Key::KeypadCentre, 0};
    }
    for (const auto& [name, named] : NAMED_KEYS) {
        if (key == name) {
            return {named, 0};
        }
    }
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F' && code == key) {
        const int number = key.size() == 2 ? key[1] - '0' : (key[1] - '0') * 10 + (key[2] - '0');
        if (number >= 1 && number <= 12) {
            return {Key::Function, number};
        }
    }
    if (const char letter = AsciiLetter(key)) {
        return {Key::Letter, letter - 'a'};
    }
    if (code.size() == 6 && code.starts_with("Digit")) {
        return {Key::Digit, code[5] - '0'};
    }
    if ((event.Alt || event.Ctrl) && code.size() == 4 && code.starts_with("Key")) {
        if (const char letter = AsciiLetter(code.substr(3))) {
            return {Key::Letter, letter - 'a'};
        }
    }
    return {Key::Other, 0};
}

} // namespace

KeyPress KeyPressOf(const DomKeyEvent& event) {
    const auto [what, number] = KeyOf(event);
    // AltGr comes as Ctrl+Alt on some systems; it types characters all the same.
    return {what,
            number,
            event.Alt && !event.AltGraph,
            event.AltGraph,
            event.Ctrl && !event.AltGraph,
            event.Shift};
}

KeyAction DomKeyDown(const DomKeyEvent& event) {
    if (auto action = KeyDownAction(KeyPressOf(event))) {
        return *action;
    }
    // A key's meaning is its character exactly when it is one character long.
    const auto decoded = DecodeUtf8(event.Key);
    if (!decoded || decoded->Length != event.Key.size()) {
        return {};
    }
    return {KeyAction::Kind::Keys, TextCodes(event.Key)};
}
