#include "hosts/launcher/LaunchOptions.h"
#include "support/Session.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace {

// The option names a text holds, each as --name.
std::set<std::string> OptionsIn(const std::string& text, const std::string& dash) {
    std::set<std::string> options;
    // dash is a regex fragment, so roff's \-\-full\-screen and a plain --full-screen both come out
    // as --full-screen.
    const std::regex option(dash + dash + "([a-z]+(" + dash + "[a-z]+)*)");
    for (std::sregex_iterator m(text.begin(), text.end(), option), end; m != end; ++m) {
        options.insert("--" + std::regex_replace((*m)[1].str(), std::regex(dash), "-"));
    }
    return options;
}

TEST(ManualPage, DescribesEveryOptionOfTheUsage) {
    const std::string page = FileText(TRAVESI_SOURCE_DIR "/packaging/man/travesi.1");
    ASSERT_FALSE(page.empty());
    // In roff a minus sign is written \-.
    const std::set<std::string> described = OptionsIn(page, R"(\\-)");
    const std::set<std::string> usage = OptionsIn(UsageText(), "-");
    // Without this, a pattern that found no options would let the loop pass with nothing checked.
    ASSERT_GE(usage.size(), 10u);
    for (const std::string& option : usage) {
        EXPECT_TRUE(described.contains(option)) << option << " is not in travesi(1)";
    }
}

} // namespace
