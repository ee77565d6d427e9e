/*
 * Answers the question from key scripts and checks both the result and the line left centred on
 * row 25.
 */
#include "textui/ConfirmSN.h"

#include "support/TestPc.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

TEST(ConfirmSN, AcceptsSOrEnterRepeatsOnNAndIgnoresEveryOtherKey) {
    const std::pair<const char*, bool> cases[] = {
        {"s", true},           {"S", true},  {"<Enter>", true},
        {"n", false},          {"N", false}, {"<Esc> x5<F2><Alt-N>m<Bksp>S", true},
        {"<Esc><Up>n", false},
    };
    for (const auto& [keys, accepted] : cases) {
        // In the longest script Alt-N does not count as N, so only the final S answers.
        TestPc pc(keys);
        EXPECT_EQ(ConfirmSN(pc.P), accepted) << keys;
        EXPECT_EQ(pc.Row(25), std::string(27, ' ') + "I dati sono esatti? (S/N)") << keys;
    }
}

} // namespace
