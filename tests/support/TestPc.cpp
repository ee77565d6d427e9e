#include "support/TestPc.h"

#include "platform/Cp437.h"
#include "support/Session.h"

#include <stdexcept>

KeyScript ParsedKeyScript(std::string_view script) {
    auto parsed = ParseKeyScript(script);
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        throw std::invalid_argument(error->Message());
    }
    return std::get<KeyScript>(parsed);
}

MachineSettings Settings(int adapter, const std::filesystem::path& c) {
    MachineSettings settings;
    settings.Adapter = adapter;
    settings.Drives['C'] = c;
    return settings;
}

// Members are built in the order of their declaration: the folders first, then the host, the
// machine and the program, each using earlier ones.
TestPc::TestPc(std::string_view script, int adapter)
    : Host(ParsedKeyScript(script), Dumps), Pc(Host, Settings(adapter, Drive)), P(Pc) {}

std::string TestPc::Row(int row) const {
    std::string line = Cp437ToUtf8(Pc.Con.RowText(row));
    // A blank row becomes empty, since npos + 1 is 0.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}
