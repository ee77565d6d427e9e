/*
 * Tests a scoped environment variable against the real environment of the test process, and the
 * choice of the compose cache folder as a calculation on values passed in. The first test changes
 * the process environment, so it uses a variable name of its own and unsets it at the end. The
 * second hands over the folders and flags as arguments and leaves the environment alone.
 */
#include "hosts/window/StartEnvironment.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Copies the value at once, because the pointer from getenv may become invalid with the next
// setenv or unsetenv. An absent variable gives nullopt.
std::optional<std::string> Read(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(ScopedVariable, SetsForTheScopeThenGivesBackTheValueOrUnsetsAgain) {
    constexpr const char* NAME = "TRAVESI_SCOPED_VARIABLE_TEST";
    for (const std::optional<std::string>& before :
         {std::optional<std::string>{}, std::optional<std::string>{""},
          std::optional<std::string>{"the user's"}}) {
        if (before) {
            setenv(NAME, before->c_str(), 1);
        } else {
            unsetenv(NAME);
        }
        {
            // The inner block ends the object's life before the second check, which therefore sees
            // what the destructor left behind.
            const ScopedVariable scoped(NAME, "for SDL");
            EXPECT_EQ(Read(NAME), "for SDL");
        }
        EXPECT_EQ(Read(NAME), before) << before.value_or("(unset)");
    }
    unsetenv(NAME);
}

TEST(ComposeCacheFolder, InTheUsersCacheFolderUnlessLibX11HasOneOrCachesNothing) {
    struct Case {
        const char* Chosen;
        const char* Home;
        const char* CacheHome;
        bool Root;
        bool OwnCacheFolder;
        std::optional<std::filesystem::path> Expected;
    };
    // An absolute cache folder replaces .cache under the home, while a relative one is passed
    // over. The last five rows each hold one reason for having no folder; a missing home is enough
    // even when a cache folder is given.
    const std::vector<Case> cases{
        {nullptr, "/home/u", nullptr, false, false, "/home/u/.cache/travesi/compose"},
        {"", "/home/u", "", false, false, "/home/u/.cache/travesi/compose"},
        {nullptr, "/home/u", "/var/cache/u", false, false, "/var/cache/u/travesi/compose"},
        {nullptr, "/home/u", "relative/cache", false, false, "/home/u/.cache/travesi/compose"},
        {"/home/u/own", "/home/u", nullptr, false, false, std::nullopt},
        {nullptr, "/home/u", nullptr, false, true, std::nullopt},
        {nullptr, "/root", nullptr, true, false, std::nullopt},
        {nullptr, nullptr, "/var/cache/u", false, false, std::nullopt},
        {nullptr, "", nullptr, false, false, std::nullopt}};
    for (const Case& c : cases) {
        // Null pointers are printed as "-", since streaming a null const char* is undefined.
        EXPECT_EQ(ComposeCacheFolderFor(c.Chosen, c.Home, c.CacheHome, c.Root, c.OwnCacheFolder),
                  c.Expected)
            << (c.Chosen ? c.Chosen : "-") << " " << (c.Home ? c.Home : "-") << " "
            << (c.CacheHome ? c.CacheHome : "-") << " root " << c.Root << " own "
            << c.OwnCacheFolder;
    }
}

} // namespace
