#pragma once

#include "hosts/common/ScriptFeed.h"
#include "platform/Host.h"

#include <filesystem>

// Raised when the program waits for a key the script does not have; the final
// screen has been dumped as final.*.
struct ScriptExhausted {};

// Keys from the script only, screens to dumps only.
class HeadlessHost : public Host {
public:
    HeadlessHost(KeyScript script, std::filesystem::path dumpDir);

    std::uint8_t ReadChar(const Display& display) override;
    bool KeyWaiting(const Display& display) override;

private:
    ScriptFeed feed_;
    std::filesystem::path dumpDir_;
};
