#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One step of a key script: a raw PC character, or a screen dump at the next
// blocking read.
struct ScriptEvent {
    enum class Kind { Key, Dump };
    Kind What = Kind::Key;
    std::uint8_t Code = 0;
    std::string DumpName;
    // From <busy:N>: this key is seen by the key-waiting poll after N "no key" answers.
    std::optional<int> PollsBeforeSeen;
    bool operator==(const ScriptEvent&) const = default;
};

struct ScriptError {
    std::size_t Position = 0; // 1-based, in characters of the script
    std::string Token;
    std::string Reason;
    std::string Message() const;
};

using ParsedScript = std::variant<std::vector<ScriptEvent>, ScriptError>;

ParsedScript ParseKeyScript(std::string_view script);
