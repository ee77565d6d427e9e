#pragma once

#include "hosts/common/ScriptKeys.h"
#include "platform/Host.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// Serves a key script to a host: keys for blocking reads, dumps written when the
// program next blocks, and the key-waiting answers that <busy:N> asks for.
class ScriptFeed {
public:
    // Told each dump after it is written, for a front end that keeps pictures of its own.
    using DumpWritten = std::function<void(std::string_view name, const Display& display)>;

    ScriptFeed(KeyScript script, std::filesystem::path dumpDir, DumpWritten dumpWritten = {});

    // Writes the dumps due before the next key, then gives that key; nullopt once the
    // script is used up (its trailing dumps are written all the same).
    std::optional<std::uint8_t> NextForRead(const Display& display);

    // Whether the script's next step is a dump, which a front end that shows frames shows
    // first: a dump then tells what is on the screen.
    bool DumpDue() const;

    // The poll's answer for the next scripted key; nullopt when no key is left.
    std::optional<bool> PollForKey();

private:
    std::optional<std::size_t> NextKeyIndex() const;

    KeyScript script_;
    std::filesystem::path dumpDir_;
    DumpWritten dumpWritten_;
    std::size_t next_ = 0;
    int pollsSeen_ = 0; // "no key" answers given for the next key so far
};
