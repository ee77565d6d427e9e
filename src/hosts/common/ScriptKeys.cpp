#include "hosts/common/ScriptKeys.h"

#include "platform/Cp437.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace {

struct NamedKey {
    std::string_view Name;
    bool Extended;
    std::uint8_t Code;
};

constexpr std::array<NamedKey, 15> NAMED_KEYS{{
    {"enter", false, 13},
    {"esc", false, 27},
    {"bksp", false, 8},
    {"tab", false, 9},
    {"space", false, 32},
    {"up", true, 0x48},
    {"down", true, 0x50},
    {"left", true, 0x4B},
    {"right", true, 0x4D},
    {"home", true, 0x47},
    {"end", true, 0x4F},
    {"pgup", true, 0x49},
    {"pgdn", true, 0x51},
    {"ins", true, 0x52},
    {"del", true, 0x53},
}};

// PC scan codes of the letter keys, A to Z.
constexpr std::array<std::uint8_t, 26> LETTER_SCANS{
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::optional<int> Number(std::string_view digits, int max) {
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() ||
        value < 0 || value > max) {
        return std::nullopt;
    }
    return value;
}

// F1..F10 after the given prefix, as 1..10.
std::optional<int> FunctionKey(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    auto number = Number(name.substr(prefix.size()), 10);
    if (!number || *number < 1) {
        return std::nullopt;
    }
    return number;
}

bool SafeDumpName(std::string_view name) {
    return !name.empty() && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '_' || c == '-' || c == '.';
           });
}

// The keys a token stands for (one, or two for an extended key), or a dump.
struct TokenMeaning {
    std::vector<std::uint8_t> Keys;
    std::optional<std::string> Dump;
    std::optional<int> Busy;
};

std::optional<TokenMeaning> Meaning(std::string_view token) {
    // The dump's name is kept as written; the token's own name is not case-sensitive.
    if (Lower(token.substr(0, 5)) == "dump:") {
        std::string_view name = token.substr(5);
        if (!SafeDumpName(name)) {
            return std::nullopt;
        }
        return TokenMeaning{{}, std::string(name), std::nullopt};
    }
    const std::string name = Lower(token);
    if (name.starts_with("busy:")) {
        auto count = Number(std::string_view(name).substr(5), 1'000'000'000);
        if (!count) {
            return std::nullopt;
        }
        return TokenMeaning{{}, std::nullopt, count};
    }
    if (name.starts_with("#")) {
        auto code = Number(std::string_view(name).substr(1), 255);
        if (!code) {
            return std::nullopt;
        }
        return TokenMeaning{{static_cast<std::uint8_t>(*code)}, std::nullopt, std::nullopt};
    }
    for (const NamedKey& key : NAMED_KEYS) {
        if (name == key.Name) {
            return key.Extended ? TokenMeaning{{0, key.Code}, {}, {}}
                                : TokenMeaning{{key.Code}, {}, {}};
        }
    }
    if (auto f = FunctionKey(name, "f")) {
        return TokenMeaning{{0, static_cast<std::uint8_t>(0x3B + *f - 1)}, {}, {}};
    }
    if (auto f = FunctionKey(name, "alt-f")) {
        return TokenMeaning{{0, static_cast<std::uint8_t>(0x68 + *f - 1)}, {}, {}};
    }
    if (name.size() == 5 && name.starts_with("alt-") &&
        std::islower(static_cast<unsigned char>(name[4]))) {
        return TokenMeaning{{0, LETTER_SCANS[static_cast<std::size_t>(name[4] - 'a')]}, {}, {}};
    }
    if (name.size() == 6 && name.starts_with("ctrl-") &&
        std::islower(static_cast<unsigned char>(name[5]))) {
        return TokenMeaning{{static_cast<std::uint8_t>(name[5] - 'a' + 1)}, {}, {}};
    }
    return std::nullopt;
}

} // namespace

std::string ScriptError::Message() const {
    return "key script, position " + std::to_string(Position) + ": " + Reason + " \"" + Token +
           "\"";
}

void KeyScript::AddKey(std::uint8_t code, std::optional<int> pollsBeforeSeen) {
    if (pollsBeforeSeen) {
        polls_.emplace_back(codes_.size(), *pollsBeforeSeen);
    }
    codes_.push_back(code);
}

void KeyScript::AddDump(std::string name) {
    dumps_.emplace_back(codes_.size(), std::move(name));
    codes_.push_back(0);
}

ScriptEvent KeyScript::operator[](std::size_t index) const {
    auto at = [index](const auto& mark) { return mark.first < index; };
    const auto dump = std::partition_point(dumps_.begin(), dumps_.end(), at);
    if (dump != dumps_.end() && dump->first == index) {
        return ScriptEvent{ScriptEvent::Kind::Dump, 0, dump->second, std::nullopt};
    }
    const auto polls = std::partition_point(polls_.begin(), polls_.end(), at);
    return ScriptEvent{ScriptEvent::Kind::Key,
                       codes_[index],
                       {},
                       polls != polls_.end() && polls->first == index ? std::optional(polls->second)
                                                                      : std::nullopt};
}

ParsedScript ParseKeyScript(std::string_view script) {
    KeyScript events;
    // Every event takes at least one byte of the script.
    events.Reserve(script.size());
    std::optional<int> pendingBusy;
    std::size_t position = 1; // counted in characters, not bytes
    auto addKey = [&](std::uint8_t code) {
        events.AddKey(code, pendingBusy);
        pendingBusy.reset();
    };
    while (!script.empty()) {
        if (script.starts_with("<<")) {
            addKey('<');
            script.remove_prefix(2);
            position += 2;
            continue;
        }
        if (script.front() == '<') {
            std::size_t close = script.find('>');
            if (close == std::string_view::npos) {
                return ScriptError{position, std::string(script), "unterminated token"};
            }
            std::string_view token = script.substr(1, close - 1);
            auto meaning = Meaning(token);
            if (!meaning) {
                return ScriptError{position, "<" + std::string(token) + ">", "unknown token"};
            }
            if (meaning->Dump) {
                events.AddDump(*meaning->Dump);
            } else if (meaning->Busy) {
                pendingBusy = meaning->Busy;
            } else {
                // A poll that sees an extended key's 0 sees its scan code right after.
                const bool seenByPolls = pendingBusy.has_value();
                for (std::uint8_t code : meaning->Keys) {
                    addKey(code);
                    if (seenByPolls) {
                        pendingBusy = 0;
                    }
                }
                pendingBusy.reset();
            }
            position += close + 1;
            script.remove_prefix(close + 1);
            continue;
        }
        auto decoded = DecodeUtf8(script);
        if (!decoded) {
            return ScriptError{position, std::string(script.substr(0, 1)), "not UTF-8"};
        }
        auto code = UnicodeToCp437(decoded->Character);
        if (!code) {
            return ScriptError{position, std::string(script.substr(0, decoded->Length)),
                               "character with no CP437 code"};
        }
        addKey(*code);
        script.remove_prefix(decoded->Length);
        ++position;
    }
    if (pendingBusy) {
        return ScriptError{position, "<busy>", "no key after"};
    }
    events.Fit();
    return events;
}
