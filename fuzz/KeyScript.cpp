// The key-script parser on any bytes: an error names a position inside the script at which
// its token stands; an accepted script names no dump outside the dump folder and, written
// back as keys and tokens, parses to the same events.

#include "hosts/common/ScriptKeys.h"
#include "platform/Cp437.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

[[noreturn]] void Fail(std::string_view script, std::string_view what) {
    std::fprintf(stderr, "script \"%.*s\": %.*s\n", static_cast<int>(script.size()), script.data(),
                 static_cast<int>(what.size()), what.data());
    std::abort();
}

// Bytes of one well-formed UTF-8 character at the front (shortest form, no surrogates,
// at most U+10FFFF), or 0.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0, value = 0;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, least = 0x80, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, least = 0x800, value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000, value = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        value = value << 6 | (byte(i) & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < least || surrogate || value > 0x10FFFF ? 0 : length;
}

// The byte offset of the 1-based character position, or npos past the end (the characters
// before an error are well formed: plain ones, or tokens of ASCII only).
std::size_t OffsetOf(std::string_view script, std::size_t position) {
    std::size_t offset = 0;
    for (std::size_t character = 1; character < position; ++character) {
        if (offset == script.size()) {
            return std::string_view::npos;
        }
        const std::size_t length = Utf8Length(script.substr(offset));
        if (length == 0) {
            return std::string_view::npos;
        }
        offset += length;
    }
    return offset;
}

void CheckError(std::string_view script, const ScriptError& error) {
    const std::size_t offset = OffsetOf(script, error.Position);
    if (error.Position == 0 || offset == std::string_view::npos) {
        Fail(script, "error position outside the script: " + error.Message());
    }
    if (offset == script.size()) {
        if (error.Token != "<busy>") {
            Fail(script, "only a <busy> with no key after ends the script: " + error.Message());
        }
    } else if (script.substr(offset, error.Token.size()) != error.Token || error.Token.empty()) {
        Fail(script, "the token is not at the error's position: " + error.Message());
    }
    if (error.Message().find(std::to_string(error.Position)) == std::string::npos ||
        error.Message().find(error.Token) == std::string::npos) {
        Fail(script, "the message lacks the position or the token: " + error.Message());
    }
}

// Each key as its character where that reads back as the same code, else as <#N>; one in
// two as <#N> in any case, by the parity of the event's place, so both forms are seen.
std::string Written(const KeyScript& events) {
    std::string script;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ScriptEvent& event = events[i];
        if (event.What == ScriptEvent::Kind::Dump) {
            script += "<dump:" + event.DumpName + ">";
            continue;
        }
        if (event.PollsBeforeSeen) {
            script += "<busy:" + std::to_string(*event.PollsBeforeSeen) + ">";
        }
        const char32_t character = Cp437ToUnicode(event.Code);
        if (event.Code == '<') {
            script += i % 2 ? "<<" : "<#60>";
        } else if (i % 2 && UnicodeToCp437(character) == event.Code) {
            script += EncodeUtf8(character);
        } else {
            script += "<#" + std::to_string(event.Code) + ">";
        }
    }
    return script;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    const ParsedScript parsed = ParseKeyScript(script);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        CheckError(script, *error);
        return 0;
    }
    const auto& events = std::get<KeyScript>(parsed);
    for (const ScriptEvent& event : events) {
        const std::string& name = event.DumpName;
        if (event.What == ScriptEvent::Kind::Dump &&
            (name.empty() || name.front() == '.' ||
             name.find_first_of(std::string("/\\:\0", 4)) != std::string::npos)) {
            Fail(script, "a dump name that could leave the dump folder: " + name);
        }
    }
    const std::string again = Written(events);
    const ParsedScript reparsed = ParseKeyScript(again);
    const auto* same = std::get_if<KeyScript>(&reparsed);
    if (!same || *same != events) {
        Fail(script, "written back as \"" + again + "\" it parses differently");
    }
    return 0;
}
