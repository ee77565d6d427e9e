#include "hosts/headless/HeadlessHost.h"

#include "hosts/common/Dumps.h"

#include <utility>

// feed_ is declared first, so it sees dumpDir before the move.
HeadlessHost::HeadlessHost(KeyScript script, std::filesystem::path dumpDir)
    : feed_(std::move(script), dumpDir), dumpDir_(std::move(dumpDir)) {}

std::uint8_t HeadlessHost::ReadChar(const Display& display) {
    if (auto key = feed_.NextForRead(display)) {
        return *key;
    }
    WriteDump(display, dumpDir_, "final");
    throw ScriptExhausted{};
}

bool HeadlessHost::KeyWaiting(const Display&) {
    return feed_.PollForKey().value_or(false);
}
