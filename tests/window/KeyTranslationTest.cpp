/*
 * Checks how the window turns SDL input into the bytes a PC keyboard would give. A key press goes
 * through KeyDownAction, which answers with bytes, with an action of the window itself, or with
 * nothing when the key is to arrive as typed text. That text goes through TextCodes, which turns
 * UTF-8 into code page 437. A key must be served by one path only, or it would be entered twice or
 * not at all.
 */
#include "hosts/window/KeyTranslation.h"

#include <gtest/gtest.h>

namespace {

using Kind = KeyAction::Kind;

SDL_Keysym Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE,
               SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    // Fields not set below are zero. The scancode matters for keypad keys, so most cases leave it
    // unknown.
    SDL_Keysym key{};
    key.sym = sym;
    key.mod = mod;
    key.scancode = scancode;
    return key;
}

// Codes({}) is an action without bytes: the key is used up and gives nothing. That is not the same
// as nullopt, which leaves the key to the text path.
std::optional<KeyAction> Codes(std::vector<std::uint8_t> codes) {
    return KeyAction{Kind::Keys, std::move(codes)};
}

TEST(KeyTranslation, KeysGiveThePcCharacters) {
    struct Case {
        const char* What;
        SDL_Keysym Key;
        std::optional<KeyAction> Action;
    };
    const std::optional<KeyAction> TEXT = std::nullopt;
    // A 0 announces an extended key and its scan code follows. Function keys run on within each
    // modifier: F1 to F10 are 59 to 68, and with Alt 104 to 113. Alt with a letter gives the key's
    // place on the keyboard, Ctrl its place in the alphabet, so Alt+A is 0, 30 and Ctrl+A is 1.
    // Num Lock decides whether a keypad digit is text or a cursor key. The right Alt leaves a
    // semicolon to the text path, yet with Enter it switches to full screen like the left one.
    const Case cases[] = {
        {"letter types text", Key(SDLK_a), TEXT},
        {"shifted letter types text", Key(SDLK_a, KMOD_LSHIFT), TEXT},
        {"digit types text", Key(SDLK_5), TEXT},
        {"space types text", Key(SDLK_SPACE), TEXT},
        {"AltGr types text", Key(SDLK_SEMICOLON, KMOD_RALT), TEXT},
        {"Enter", Key(SDLK_RETURN), Codes({13})},
        {"keypad Enter", Key(SDLK_KP_ENTER, KMOD_NUM, SDL_SCANCODE_KP_ENTER), Codes({13})},
        {"Esc", Key(SDLK_ESCAPE), Codes({27})},
        {"Backspace", Key(SDLK_BACKSPACE), Codes({8})},
        {"Tab", Key(SDLK_TAB), Codes({9})},
        {"Up", Key(SDLK_UP), Codes({0, 72})},
        {"Down", Key(SDLK_DOWN), Codes({0, 80})},
        {"Left", Key(SDLK_LEFT), Codes({0, 75})},
        {"Right", Key(SDLK_RIGHT), Codes({0, 77})},
        {"Home", Key(SDLK_HOME), Codes({0, 71})},
        {"End", Key(SDLK_END), Codes({0, 79})},
        {"PgUp", Key(SDLK_PAGEUP), Codes({0, 73})},
        {"PgDn", Key(SDLK_PAGEDOWN), Codes({0, 81})},
        {"Ins", Key(SDLK_INSERT), Codes({0, 82})},
        {"Del", Key(SDLK_DELETE), Codes({0, 83})},
        {"F1", Key(SDLK_F1), Codes({0, 59})},
        {"F2", Key(SDLK_F2), Codes({0, 60})},
        {"F10", Key(SDLK_F10), Codes({0, 68})},
        {"Shift+F1", Key(SDLK_F1, KMOD_LSHIFT), Codes({0, 84})},
        {"Ctrl+F10", Key(SDLK_F10, KMOD_RCTRL), Codes({0, 103})},
        {"Alt+F1", Key(SDLK_F1, KMOD_LALT), Codes({0, 104})},
        {"Alt+F10", Key(SDLK_F10, KMOD_LALT), Codes({0, 113})},
        {"Alt+A", Key(SDLK_a, KMOD_LALT), Codes({0, 30})},
        {"Alt+M", Key(SDLK_m, KMOD_LALT), Codes({0, 50})},
        {"Alt+Q", Key(SDLK_q, KMOD_LALT | KMOD_LSHIFT), Codes({0, 16})},
        {"Alt+Z", Key(SDLK_z, KMOD_LALT), Codes({0, 44})},
        {"Ctrl+A", Key(SDLK_a, KMOD_LCTRL), Codes({1})},
        {"Ctrl+Z", Key(SDLK_z, KMOD_RCTRL), Codes({26})},
        {"Shift+Tab", Key(SDLK_TAB, KMOD_LSHIFT), Codes({0, 15})},
        {"F11", Key(SDLK_F11), Codes({0, 133})},
        {"F12", Key(SDLK_F12), Codes({0, 134})},
        {"Alt+1", Key(SDLK_1, KMOD_LALT), Codes({0, 120})},
        {"Alt+0", Key(SDLK_0, KMOD_LALT), Codes({0, 129})},
        {"Ctrl+[ is Esc", Key(SDLK_LEFTBRACKET, KMOD_LCTRL), Codes({27})},
        {"Ctrl+digit gives nothing", Key(SDLK_1, KMOD_LCTRL), Codes({})},
        {"Alt+comma gives nothing", Key(SDLK_COMMA, KMOD_LALT), Codes({})},
        {"keypad 8 without Num Lock is Up", Key(SDLK_KP_8, KMOD_NONE, SDL_SCANCODE_KP_8),
         Codes({0, 72})},
        {"keypad 1 without Num Lock is End", Key(SDLK_KP_1, KMOD_NONE, SDL_SCANCODE_KP_1),
         Codes({0, 79})},
        {"keypad 0 without Num Lock is Ins", Key(SDLK_KP_0, KMOD_NONE, SDL_SCANCODE_KP_0),
         Codes({0, 82})},
        {"keypad point without Num Lock is Del",
         Key(SDLK_KP_PERIOD, KMOD_NONE, SDL_SCANCODE_KP_PERIOD), Codes({0, 83})},
        {"keypad 5 without Num Lock gives nothing", Key(SDLK_KP_5, KMOD_NONE, SDL_SCANCODE_KP_5),
         Codes({})},
        {"keypad digit with Num Lock types text", Key(SDLK_KP_8, KMOD_NUM, SDL_SCANCODE_KP_8),
         TEXT},
        {"keypad 5 with Num Lock types text", Key(SDLK_KP_5, KMOD_NUM, SDL_SCANCODE_KP_5), TEXT},
        {"keypad plus types text", Key(SDLK_KP_PLUS, KMOD_NONE, SDL_SCANCODE_KP_PLUS), TEXT},
        {"Alt+Enter is the window's", Key(SDLK_RETURN, KMOD_LALT),
         KeyAction{Kind::ToggleFullScreen, {}}},
        {"right Alt+Enter too", Key(SDLK_RETURN, KMOD_RALT), KeyAction{Kind::ToggleFullScreen, {}}},
        {"Ctrl+F5 is the window's", Key(SDLK_F5, KMOD_LCTRL), KeyAction{Kind::Screenshot, {}}},
    };
    for (const Case& c : cases) {
        // Compares the kind as well as the bytes, so a full screen request cannot pass for a key
        // without codes.
        EXPECT_EQ(KeyDownAction(c.Key), c.Action) << c.What;
    }
}

TEST(KeyTranslation, TypedTextArrivesInCp437) {
    struct Case {
        const char* Text;
        std::vector<std::uint8_t> Codes;
    };
    // Codes count characters, not UTF-8 bytes: "è" is two bytes and gives the single code 138. A
    // character missing from the code page, such as the euro sign, is dropped and its neighbours
    // stay, so "a€b" gives 97, 98. The byte 0xFF is never valid UTF-8 and gives nothing.
    for (const Case& c :
         {Case{"a", {97}}, Case{"è", {138}}, Case{"àòùìé", {133, 149, 151, 141, 130}},
          Case{"²", {253}}, Case{"€", {}}, Case{"a€b", {97, 98}}, Case{"\xff", {}}}) {
        EXPECT_EQ(TextCodes(c.Text), c.Codes) << c.Text;
    }
}

} // namespace
