#include "hosts/common/ScriptFeed.h"

#include "hosts/common/Dumps.h"

#include <utility>

ScriptFeed::ScriptFeed(KeyScript script, std::filesystem::path dumpDir, DumpWritten dumpWritten)
    : script_(std::move(script)), dumpDir_(std::move(dumpDir)),
      dumpWritten_(std::move(dumpWritten)) {}

std::optional<std::uint8_t> ScriptFeed::NextForRead(const Display& display) {
    while (next_ < script_.size()) {
        const ScriptEvent& event = script_[next_++];
        if (event.What == ScriptEvent::Kind::Dump) {
            WriteDump(display, dumpDir_, event.DumpName);
            if (dumpWritten_) {
                dumpWritten_(event.DumpName, display);
            }
        } else {
            pollsSeen_ = 0;
            return event.Code;
        }
    }
    return std::nullopt;
}

bool ScriptFeed::DumpDue() const {
    return next_ < script_.size() && script_[next_].What == ScriptEvent::Kind::Dump;
}

std::optional<bool> ScriptFeed::PollForKey() {
    auto index = NextKeyIndex();
    if (!index) {
        return std::nullopt;
    }
    const auto& polls = script_[*index].PollsBeforeSeen;
    if (!polls) {
        return false;
    }
    if (pollsSeen_ < *polls) {
        ++pollsSeen_;
        return false;
    }
    return true;
}

std::optional<std::size_t> ScriptFeed::NextKeyIndex() const {
    for (std::size_t i = next_; i < script_.size(); ++i) {
        if (script_[i].What == ScriptEvent::Kind::Key) {
            return i;
        }
    }
    return std::nullopt;
}
