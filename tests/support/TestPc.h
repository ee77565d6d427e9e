#pragma once

#include "hosts/headless/HeadlessHost.h"
#include "state/Program.h"
#include "support/TempDir.h"

#include <filesystem>
#include <string>
#include <string_view>

// The events of a key script known to be well formed.
KeyScript ParsedKeyScript(std::string_view script);

// A PC whose detection finds adapter, with drive C: in c.
MachineSettings Settings(int adapter, const std::filesystem::path& c);

// A Program on an emulated PC whose keys come from a key script, for driving single
// operations in tests. Running out of keys throws ScriptExhausted.
struct TestPc {
    explicit TestPc(std::string_view script = "", int adapter = VGA);

    TempDir Drive, Dumps; // C: and the dump folder
    HeadlessHost Host;
    Machine Pc;
    Program P;

    // Row 1-25 of the text screen as UTF-8, trailing blanks removed.
    std::string Row(int row) const;
};
