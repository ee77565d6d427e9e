#include "hosts/launcher/LaunchOptions.h"

#include <gtest/gtest.h>

namespace {

std::variant<LaunchOptions, std::string> Parse(std::vector<std::string> args) {
    return ParseLaunchOptions(args);
}

TEST(LaunchOptions, Defaults) {
    auto parsed = Parse({});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed));
    const auto& options = std::get<LaunchOptions>(parsed);
    EXPECT_EQ(options.Frontend, "");
    EXPECT_EQ(options.Adapter, 9);
    EXPECT_FALSE(options.FullEdition);
    // Keys is unset when the option is not given, which differs from being given a script.
    EXPECT_FALSE(options.Keys);
    EXPECT_EQ(options.DumpDir, ".");
    EXPECT_TRUE(options.Drives.empty());
}

TEST(LaunchOptions, EveryOption) {
    auto parsed = Parse({"--frontend=headless", "--adapter=herc", "--keys=x<Esc>", "--dump-dir=out",
                         "--drive=d:/tmp/d", "--print-command=lpr", "--scale=3",
                         "--terminal-graphics=sixel", "--help", "--version"});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed));
    const auto& options = std::get<LaunchOptions>(parsed);
    EXPECT_EQ(options.Frontend, "headless");
    EXPECT_EQ(options.Adapter, 7);
    EXPECT_EQ(options.Keys, "x<Esc>");
    EXPECT_EQ(options.DumpDir, "out");
    // The drive letter is stored in upper case although it was typed as 'd', and what follows the
    // first colon is the folder.
    EXPECT_EQ(options.Drives.at('D'), "/tmp/d");
    EXPECT_EQ(options.PrintCommand, "lpr");
    EXPECT_EQ(options.Scale, 3);
    EXPECT_EQ(options.TerminalGraphics, "sixel");
    EXPECT_TRUE(options.Help);
    EXPECT_TRUE(options.Version);
}

TEST(LaunchOptions, Adapters) {
    const std::pair<const char*, int> cases[] = {
        {"cga", 1},  {"mcga", 2}, {"ega", 3},     {"ega64", 4}, {"egamono", 5},
        {"herc", 7}, {"vga", 9},  {"pc3270", 10}, {"none", 0},
    };
    for (const auto& [name, number] : cases) {
        auto parsed = Parse({std::string("--adapter=") + name});
        ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed)) << name;
        EXPECT_EQ(std::get<LaunchOptions>(parsed).Adapter, number);
    }
}

TEST(LaunchOptions, Editions) {
    const std::pair<const char*, bool> cases[] = {{"demo", false}, {"full", true}};
    for (const auto& [name, full] : cases) {
        // The last edition given wins. Starting from full matters for the demo case: demo is also
        // the default, so on its own it would pass even if the option were ignored.
        auto parsed = Parse({"--edition=full", std::string("--edition=") + name});
        ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed)) << name;
        EXPECT_EQ(std::get<LaunchOptions>(parsed).FullEdition, full) << name;
    }
}

TEST(LaunchOptions, BadOptionsGiveOneLineReasons) {
    // Among the refusals: a number followed by other characters (2x), a scale below 1, a drive
    // that is not a single letter, a bare word, --keys without a value, the two sources of keys
    // together, and a value in the wrong case (Full).
    const std::vector<std::string> bad[] = {
        {"--frontend=web"},
        {"--adapter=8514"},
        {"--scale=0"},
        {"--scale=2x"},
        {"--drive=CC:/tmp"},
        {"--drive=1:/tmp"},
        {"--colour=red"},
        {"travesi"},
        {"--keys"},
        {"--keys=a", "--keys-file=f"},
        {"--terminal-graphics=ascii"},
        {"--edition=completa"},
        {"--edition=Full"},
        {"--edition="},
    };
    for (const auto& args : bad) {
        auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args[0];
        EXPECT_EQ(std::get<std::string>(parsed).find('\n'), std::string::npos);
    }
}

TEST(HelpText, ExplainsEveryOptionInALineAndTheExitCodes) {
    const std::string help = HelpText();
    for (const char* option :
         {"--frontend=", "--adapter=", "--edition=", "--keys=", "--keys-file=", "--dump-dir=",
          "--drive=", "--print-command=", "--scale=", "--terminal-graphics=", "--help"}) {
        // The line end and two blanks tie the match to the start of an option's line, so a mention
        // inside another explanation does not count. The "=" keeps --keys= apart from
        // --keys-file=.
        const std::size_t line = help.find(std::string("\n  ") + option);
        // Has to stop the test here: npos + 1 would wrap to 0, and the next search would start
        // from the beginning.
        ASSERT_NE(line, std::string::npos) << option;
        EXPECT_EQ(help.find(std::string("\n  ") + option, line + 1), std::string::npos) << option;
    }
    for (const char* part : {"Front ends in this build: window, terminal, headless.",
                             "Exit codes: 0 normal end;", "1 fatal", "2 bad options or key script",
                             "3 headless key script", "README.md", "default demo"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    // The usage text must appear inside the help word for word, so the two cannot drift apart.
    EXPECT_NE(help.find(UsageText()), std::string::npos);
}

} // namespace
