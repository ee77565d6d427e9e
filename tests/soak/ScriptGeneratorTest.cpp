#include "soak/ScriptGenerator.h"

#include "hosts/common/ScriptKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptGenerator, EveryScriptParsesWithExactlyItsKeys) {
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        for (int keys : {0, 1, 7, 500}) {
            const ScriptTokens tokens = GenerateScript(seed, keys);
            EXPECT_EQ(KeysIn(tokens), keys) << seed;
            const std::string script = ScriptText(tokens);
            auto parsed = ParseKeyScript(script);
            // The message is evaluated only when the assertion fails. On a parsed script
            // std::get<ScriptError> would throw.
            ASSERT_TRUE(std::holds_alternative<KeyScript>(parsed))
                << std::get<ScriptError>(parsed).Message() << " in seed " << seed;
            // Each token parses alone, so that the shrinker may drop any of them.
            for (const std::string& token : tokens) {
                ASSERT_TRUE(std::holds_alternative<KeyScript>(ParseKeyScript(token))) << token;
            }
        }
    }
}

TEST(ScriptGenerator, ASeedAlwaysGivesTheSameScript) {
    EXPECT_EQ(GenerateScript(42, 500), GenerateScript(42, 500));
    EXPECT_NE(GenerateScript(42, 500), GenerateScript(43, 500));
    // A shorter script is the start of the longer one of the same seed.
    const ScriptTokens longer = GenerateScript(7, 500);
    const ScriptTokens shorter = GenerateScript(7, 100);
    // std::equal reads as many tokens of the longer script as the shorter one has, so the longer
    // must come last.
    EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), longer.begin()));
}

// The longest run of typed characters before an Enter.
std::size_t LongestLine(const ScriptTokens& tokens) {
    std::size_t longest = 0, line = 0;
    for (const std::string& token : tokens) {
        // A token starting with < is a named key and ends the run, whichever key it is. The
        // exception is <<, which stands for a typed <: the tokens 1, <<, 2, <Enter> give a run of
        // 3.
        line = token.starts_with("<") && token != "<<" ? 0 : line + 1;
        longest = std::max(longest, line);
    }
    return longest;
}

TEST(ScriptGenerator, ReachesEveryKindOfKey) {
    std::string all;
    std::size_t longest = 0;
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        const ScriptTokens tokens = GenerateScript(seed, 500);
        // The scripts are joined so that a plain search also finds a value whose characters are
        // spread over several tokens.
        all += ScriptText(tokens);
        longest = std::max(longest, LongestLine(tokens));
    }
    // Entries such as <Ctrl- and <busy: are left open because what follows them varies.
    for (const char* wanted :
         {"<Up>",   "<Del>",      "<F1>",    "<F10>",  "<Alt-F10>",    "<Alt-Z>",
          "<Ctrl-", "<#",         "<Tab>",   "<busy:", "<dump:",       "<Bksp>",
          "<Esc>",  "1e300",      "-1e-300", "1e139",  "0.0000000001", "<<",
          "è",      "C:\\..\\..", "S",       "n"}) {
        EXPECT_NE(all.find(wanted), std::string::npos) << wanted;
    }
    EXPECT_GT(longest, 80U);
    // The list grows to 56 keys: these 10, F1 to F10 with and without Alt, and Alt with each of 26
    // letters. Each must turn up somewhere in the 100 scripts.
    std::vector<std::string> extended{"<Up>",  "<Down>", "<Left>", "<Right>", "<Home>",
                                      "<End>", "<PgUp>", "<PgDn>", "<Ins>",   "<Del>"};
    for (int f = 1; f <= 10; ++f) {
        extended.push_back("<F" + std::to_string(f) + ">");
        extended.push_back("<Alt-F" + std::to_string(f) + ">");
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        extended.push_back(std::string("<Alt-") + letter + ">");
    }
    for (const std::string& key : extended) {
        EXPECT_NE(all.find(key), std::string::npos) << key;
    }
}

} // namespace
