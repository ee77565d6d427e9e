#include "hosts/window/StartEnvironment.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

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
            const ScopedVariable scoped(NAME, "for SDL");
            EXPECT_EQ(Read(NAME), "for SDL");
        }
        EXPECT_EQ(Read(NAME), before) << before.value_or("(unset)");
    }
    unsetenv(NAME);
}

} // namespace
