#include "hosts/terminal/TerminalKeys.h"

#include "platform/Cp437.h"

#define NCURSES_NOMACROS
#include <array>
#include <curses.h>
#include <optional>
#include <term.h>

namespace {

constexpr std::uint8_t ESC = 27;

// PC scan codes of the letter keys, A to Z.
constexpr std::array<std::uint8_t, 26> LETTER_SCANS{
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

struct KeypadScan {
    int Code;
    std::uint8_t Scan;
};

// Shifted cursor keys give the same scan codes as plain ones on a PC.
constexpr std::array<KeypadScan, 25> KEYPAD_SCANS{{
    {KEY_UP, 0x48},   {KEY_SR, 0x48},    {KEY_DOWN, 0x50},  {KEY_SF, 0x50},
    {KEY_LEFT, 0x4B}, {KEY_SLEFT, 0x4B}, {KEY_RIGHT, 0x4D}, {KEY_SRIGHT, 0x4D},
    {KEY_HOME, 0x47}, {KEY_SHOME, 0x47}, {KEY_A1, 0x47},    {KEY_END, 0x4F},
    {KEY_SEND, 0x4F}, {KEY_C1, 0x4F},    {KEY_PPAGE, 0x49}, {KEY_SPREVIOUS, 0x49},
    {KEY_A3, 0x49},   {KEY_NPAGE, 0x51}, {KEY_SNEXT, 0x51}, {KEY_C3, 0x51},
    {KEY_IC, 0x52},   {KEY_SIC, 0x52},   {KEY_DC, 0x53},    {KEY_SDC, 0x53},
    {KEY_BTAB, 0x0F},
}};

struct NamedScan {
    const char* Capability;
    std::uint8_t Scan;
};

// Ctrl with the cursor keys, as the PC codes them; terminfo names them with the modifier 5.
constexpr std::array<NamedScan, 10> CONTROL_CURSOR_KEYS{{
    {"kLFT5", 0x73},
    {"kRIT5", 0x74},
    {"kEND5", 0x75},
    {"kNXT5", 0x76},
    {"kHOM5", 0x77},
    {"kPRV5", 0x84},
    {"kUP5", 0x8D},
    {"kDN5", 0x91},
    {"kIC5", 0x92},
    {"kDC5", 0x93},
}};

enum Modifier { PLAIN, SHIFT, CTRL, CTRL_SHIFT, ALT };

// Function keys as terminfo numbers them (xterm's layout): F1-F12, then the same
// with Shift, Ctrl, Ctrl+Shift and Alt, twelve apiece. The PC has no Ctrl+Shift ones.
std::optional<std::uint8_t> FunctionScan(int code, bool alt) {
    const int index = code - KEY_F(1);
    if (index < 0 || index >= 5 * 12) {
        return std::nullopt;
    }
    const int key = index % 12;
    int modifier = index / 12;
    if (alt) {
        if (modifier != PLAIN) {
            return std::nullopt;
        }
        modifier = ALT;
    }
    if (modifier == CTRL_SHIFT) {
        return std::nullopt;
    }
    const int slot = modifier == ALT ? 3 : modifier;
    constexpr std::array<int, 4> F1_SCANS{0x3B, 0x54, 0x5E, 0x68};
    constexpr std::array<int, 4> F11_SCANS{0x85, 0x87, 0x89, 0x8B};
    const auto first = static_cast<std::size_t>(slot);
    return static_cast<std::uint8_t>(key < 10 ? F1_SCANS[first] + key
                                              : F11_SCANS[first] + key - 10);
}

std::optional<std::uint8_t> AltCharacterScan(std::uint32_t character) {
    if (character >= 'a' && character <= 'z') {
        return LETTER_SCANS[character - 'a'];
    }
    if (character >= 'A' && character <= 'Z') {
        return LETTER_SCANS[character - 'A'];
    }
    if (character >= '1' && character <= '9') {
        return static_cast<std::uint8_t>(0x78 + character - '1');
    }
    switch (character) {
    case '0':
        return 0x81;
    case '-':
        return 0x82;
    case '=':
        return 0x83;
    default:
        return std::nullopt;
    }
}

std::optional<std::uint8_t> AltScan(TerminalKey key) {
    return key.What == TerminalKey::Kind::Keypad ? FunctionScan(static_cast<int>(key.Value), true)
                                                 : AltCharacterScan(key.Value);
}

std::vector<std::uint8_t> CharacterCodes(std::uint32_t character) {
    if (character == 0) {
        return {0, 0x03}; // Ctrl+@ is an extended key on a PC; a bare 0 would start one
    }
    if (character == 127) {
        return {8}; // what terminals send for Backspace
    }
    if (character < 128) {
        return {static_cast<std::uint8_t>(character)};
    }
    if (auto code = UnicodeToCp437(static_cast<char32_t>(character)); code && *code != 0) {
        return {*code};
    }
    return {};
}

std::vector<std::uint8_t> KeypadCodes(int code) {
    if (auto scan = FunctionScan(code, false)) {
        return {0, *scan};
    }
    if (code == KEY_ENTER) {
        return {13};
    }
    if (code == KEY_BACKSPACE) {
        return {8};
    }
    for (const KeypadScan& key : KEYPAD_SCANS) {
        if (key.Code == code) {
            return {0, key.Scan};
        }
    }
    return {};
}

} // namespace

std::vector<std::uint8_t> PcCharacters(TerminalKey key, bool escPrefixed) {
    if (escPrefixed) {
        if (auto scan = AltScan(key)) {
            return {0, *scan};
        }
        std::vector<std::uint8_t> codes = PcCharacters(key, false);
        codes.insert(codes.begin(), ESC); // no Alt form: the Esc was a key of its own
        return codes;
    }
    return key.What == TerminalKey::Kind::Keypad ? KeypadCodes(static_cast<int>(key.Value))
                                                 : CharacterCodes(key.Value);
}

std::map<int, std::uint8_t> ControlCursorKeys() {
    std::map<int, std::uint8_t> keys;
    for (const auto& [capability, scan] : CONTROL_CURSOR_KEYS) {
        // tigetstr takes a char*, though it reads the name only.
        const char* sequence = tigetstr(const_cast<char*>(capability));
        if (sequence == nullptr || sequence == reinterpret_cast<const char*>(-1)) {
            continue;
        }
        if (const int code = key_defined(sequence); code > 0) {
            keys[code] = scan;
        }
    }
    return keys;
}
