#include "hosts/common/ScriptKeys.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Codes(std::string_view script) {
    auto parsed = ParseKeyScript(script);
    // A failed parse is reported with its script here; std::get below then throws and ends the
    // test. Scripts with dumps do not belong here, since each event must be a key.
    EXPECT_TRUE(std::holds_alternative<KeyScript>(parsed)) << script;
    std::vector<std::uint8_t> codes;
    for (const ScriptEvent& event : std::get<KeyScript>(parsed)) {
        EXPECT_EQ(event.What, ScriptEvent::Kind::Key);
        codes.push_back(event.Code);
    }
    return codes;
}

using Codes_ = std::vector<std::uint8_t>;

TEST(KeyScript, EveryToken) {
    // A doubled < stands for one, so "<<Enter>" is seven characters and not the Enter key, while >
    // needs no doubling. Token names ignore case. The è comes out as its code page 437 code, 138.
    const std::pair<const char*, Codes_> cases[] = {
        {"a Z", {'a', ' ', 'Z'}},
        {"è", {138}},
        {"<Enter><Esc><Bksp><Tab><Space>", {13, 27, 8, 9, 32}},
        {"<<", {'<'}},
        {"<<Enter>", {'<', 'E', 'n', 't', 'e', 'r', '>'}},
        {"<Up><Down><Left><Right>", {0, 0x48, 0, 0x50, 0, 0x4B, 0, 0x4D}},
        {"<Home><End><PgUp><PgDn><Ins><Del>",
         {0, 0x47, 0, 0x4F, 0, 0x49, 0, 0x51, 0, 0x52, 0, 0x53}},
        {"<F1><F10><Alt-F1><Alt-F10>", {0, 0x3B, 0, 0x44, 0, 0x68, 0, 0x71}},
        {"<Alt-A><Alt-M><Alt-Z>", {0, 0x1E, 0, 0x32, 0, 0x2C}},
        {"<Ctrl-A><Ctrl-Z>", {1, 26}},
        {"<#0><#255><#65>", {0, 255, 65}},
        {"<enter><ESC><f2>", {13, 27, 0, 0x3C}},
        {">", {'>'}},
        {"", {}},
    };
    for (const auto& [script, codes] : cases) {
        EXPECT_EQ(Codes(script), codes) << script;
    }
}

TEST(KeyScript, DumpsAndBusy) {
    auto parsed = ParseKeyScript("<DUMP:credits>x<Busy:3><Esc><busy:0><F1>");
    ASSERT_TRUE(std::holds_alternative<KeyScript>(parsed));
    const auto& script = std::get<KeyScript>(parsed);
    const std::vector<ScriptEvent> events(script.begin(), script.end());
    // A busy token makes no event of its own; its number is carried by the key events after it.
    // The x before the first one has none, Esc has 3, and both events of F1 have 0.
    const std::vector<ScriptEvent> expected{
        {ScriptEvent::Kind::Dump, 0, "credits", {}}, {ScriptEvent::Kind::Key, 'x', "", {}},
        {ScriptEvent::Kind::Key, 27, "", 3},         {ScriptEvent::Kind::Key, 0, "", 0},
        {ScriptEvent::Kind::Key, 0x3B, "", 0},
    };
    EXPECT_EQ(events, expected);
}

TEST(KeyScript, ErrorsNameThePositionAndToken) {
    // Positions count characters from 1, not bytes: é takes two bytes in UTF-8, yet the € after it
    // is at 2. A token that is never closed is reported with the rest of the text.
    const std::tuple<const char*, std::size_t, const char*> cases[] = {
        {"ab<Foo>", 3, "<Foo>"},
        {"x<Enter", 2, "<Enter"},
        {"é€", 2, "€"},
        {"<F11>", 1, "<F11>"},
        {"<F0>", 1, "<F0>"},
        {"<#256>", 1, "<#256>"},
        {"<#-1>", 1, "<#-1>"},
        {"<Ctrl-1>", 1, "<Ctrl-1>"},
        {"<Alt-AB>", 1, "<Alt-AB>"},
        {"<dump:>", 1, "<dump:>"},
        {"<dump:../x>", 1, "<dump:../x>"},
        {"<dump:a/b>", 1, "<dump:a/b>"},
        {"<busy:x>", 1, "<busy:x>"},
        {"<>", 1, "<>"},
    };
    for (const auto& [script, position, token] : cases) {
        auto parsed = ParseKeyScript(script);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << script;
        const auto& error = std::get<ScriptError>(parsed);
        EXPECT_EQ(error.Position, position) << script;
        EXPECT_EQ(error.Token, token) << script;
        EXPECT_NE(error.Message().find(token), std::string::npos);
    }
    // A busy token with no key after it is an error too.
    EXPECT_TRUE(std::holds_alternative<ScriptError>(ParseKeyScript("x<busy:2>")));
}

} // namespace
