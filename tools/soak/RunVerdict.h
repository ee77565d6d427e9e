#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What one session of the program left behind.
struct SessionOutcome {
    bool TimedOut = false;
    std::optional<int> Signal; // the signal that ended it
    int ExitCode = 0;
    std::string Stderr;
    bool NoAdapter = false;             // run with --adapter=none
    std::vector<std::string> Strays;    // entries made outside the drives and the dump folder
    std::vector<std::string> Undecoded; // saved pictures the viewer refused
};

// The fault a session shows, in one line whose first word is its kind (the shrinker keeps
// the kind), or nullopt for a sound run: exit 0, or 3 when the keys ran out; nothing on
// stderr; nothing written astray; every picture decodable. Without an adapter the program
// ends at once with exit 1 and its one-line reason.
std::optional<std::string> FaultOf(const SessionOutcome& outcome);

// The kind of a fault: its first word.
std::string_view FaultKind(std::string_view fault);

// A picture the save command wrote: a name, "c.", the adapter digit and the mode digit.
// The names file cannot end so, as the save dialog upper-cases what is typed.
bool IsPictureName(std::string_view fileName);
