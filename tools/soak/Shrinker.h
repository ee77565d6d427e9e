#pragma once

#include "soak/ScriptGenerator.h"

#include <functional>

// True when the script still shows the fault being shrunk.
using StillFails = std::function<bool(const ScriptTokens&)>;

// The shortest failing script the search finds from a failing one: first the shortest failing
// prefix (the fault usually ends the run, so what follows it rarely matters), then delta
// debugging over the tokens, dropping ever smaller runs of them, until no single token can go.
ScriptTokens ShrinkScript(ScriptTokens failing, const StillFails& stillFails);
