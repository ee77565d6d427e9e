#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A key script as the soak builds and shrinks it: each token is one key press (with its
// <busy:N> in front when the tracers' poll should see it) or one <dump:NAME>.
using ScriptTokens = std::vector<std::string>;

// The same seed always gives the same script, of exactly `keys` key presses.
ScriptTokens GenerateScript(std::uint64_t seed, int keys);

// Key presses in the tokens; dumps are not keys.
int KeysIn(const ScriptTokens& tokens);

// The script text as --keys-file takes it.
std::string ScriptText(const ScriptTokens& tokens);
