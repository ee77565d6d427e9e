#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// A parsed key script in one byte per event, so that a script of millions of keys fits in
// memory as easily as its text: the few dumps and <busy:N> counts are kept beside the
// bytes, by the place of their event. Events are read back one by one, as values.
class KeyScript {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ScriptEvent;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ScriptEvent;

        Iterator(const KeyScript& script, std::size_t index) : script_(&script), index_(index) {}
        ScriptEvent operator*() const { return (*script_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const KeyScript* script_;
        std::size_t index_;
    };

    // Room for at most this many events, so that the bytes are not moved as they grow.
    void Reserve(std::size_t events) { codes_.reserve(events); }
    // Gives back the room that the events did not take.
    void Fit() { codes_.shrink_to_fit(); }
    void AddKey(std::uint8_t code, std::optional<int> pollsBeforeSeen);
    void AddDump(std::string name);

    std::size_t size() const { return codes_.size(); }
    ScriptEvent operator[](std::size_t index) const;
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, codes_.size()}; }
    bool operator==(const KeyScript&) const = default;

private:
    std::vector<std::uint8_t> codes_;                        // each event's key; 0 for a dump
    std::vector<std::pair<std::size_t, std::string>> dumps_; // by event, in order
    std::vector<std::pair<std::size_t, int>> polls_;         // by event, in order
};

using ParsedScript = std::variant<KeyScript, ScriptError>;

ParsedScript ParseKeyScript(std::string_view script);
