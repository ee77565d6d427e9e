/*
 * Gives ShrinkScript made-up faults, as predicates that say whether a script still fails, and
 * checks that the shortest failing script comes back. Scripts here are one-character tokens, so
 * that results are easy to compare.
 */
#include "soak/Shrinker.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

ScriptTokens Tokens(std::string_view keys) {
    ScriptTokens tokens;
    for (char key : keys) {
        tokens.emplace_back(1, key);
    }
    return tokens;
}

// The fault needs its keys in this order, anywhere in the script.
StillFails Needs(std::string_view keys) {
    // The keys are copied into the lambda, because the predicate may outlive the text behind the
    // view. Reading token[0] needs non-empty tokens, which Tokens provides.
    return [keys = std::string(keys)](const ScriptTokens& tokens) {
        std::size_t found = 0;
        for (const std::string& token : tokens) {
            if (found < keys.size() && token[0] == keys[found]) {
                ++found;
            }
        }
        return found == keys.size();
    };
}

TEST(Shrinker, KeepsOnlyTheKeysTheFaultNeeds) {
    // The third script checks that equal keys far apart are all kept: the fault needs three k, so
    // two would pass.
    const std::pair<const char*, const char*> cases[] = {
        {"abcdefghijklmnopqrstuvwxyz", "qz"},
        {"abcdefghijklmnopqrstuvwxyz", "a"},
        {"xxxxxxxxxxxxkxxxxxxxxxxxxxxxxxxxkxxxxxxxk", "kkk"},
        {"abc", "abc"},
    };
    for (const auto& [script, needed] : cases) {
        EXPECT_EQ(ShrinkScript(Tokens(script), Needs(needed)), Tokens(needed)) << script;
    }
}

TEST(Shrinker, AFaultWithoutKeysShrinksToNothing) {
    EXPECT_TRUE(ShrinkScript(Tokens("abcdef"), [](const ScriptTokens&) { return true; }).empty());
}

TEST(Shrinker, NeverReturnsAPassingScript) {
    // The fault needs an even count of k: no step may leave an odd one.
    auto evenKs = [](const ScriptTokens& tokens) {
        const auto ks = std::count(tokens.begin(), tokens.end(), "k");
        return ks > 0 && ks % 2 == 0;
    };
    // The script has six k. Removing a single k leaves five, which passes, so they must go in
    // pairs, from six to four to two; with none left the fault is gone as well.
    const ScriptTokens shortest = ShrinkScript(Tokens("akbkckdkekfk"), evenKs);
    EXPECT_TRUE(evenKs(shortest));
    EXPECT_EQ(shortest, Tokens("kk"));
}

} // namespace
