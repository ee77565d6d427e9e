/*
 * Turns the record of a finished session into one line naming its first fault, or into nothing.
 * The checks run in a fixed order and the first match wins, so a hang hides a bad exit code, and
 * that hides stray files. Each line starts with a kind and a colon, which is where FaultKind cuts.
 */
#include "soak/RunVerdict.h"

#include <cctype>

namespace {

constexpr std::string_view NO_ADAPTER_REASON =
    "travesi: Non è stata trovata una scheda grafica adatta: il programma termina.\n";

std::string FirstLine(std::string_view text) {
    // Without a newline, find gives npos and the whole text is kept.
    return std::string(text.substr(0, text.find('\n')));
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

} // namespace

std::optional<std::string> FaultOf(const SessionOutcome& outcome) {
    if (outcome.TimedOut) {
        return "hang: still running at the time limit";
    }
    if (outcome.Signal) {
        return "signal: ended by signal " + std::to_string(*outcome.Signal);
    }
    // Here stderr must hold exactly the reason, final newline included, so the empty-stderr test
    // belongs to the other branches only. Strays and pictures are checked either way.
    if (outcome.NoAdapter) {
        if (outcome.ExitCode != 1 || outcome.Stderr != NO_ADAPTER_REASON) {
            return "exit: without an adapter, exit " + std::to_string(outcome.ExitCode) +
                   " and \"" + FirstLine(outcome.Stderr) + "\"";
        }
    } else if (outcome.ExitCode != 0 && outcome.ExitCode != 3) {
        return "exit: exit code " + std::to_string(outcome.ExitCode) + ", \"" +
               FirstLine(outcome.Stderr) + "\"";
    } else if (!outcome.Stderr.empty()) {
        return "stderr: \"" + FirstLine(outcome.Stderr) + "\"";
    }
    if (!outcome.Strays.empty()) {
        return "stray: written outside the drives: " + Joined(outcome.Strays);
    }
    if (!outcome.Undecoded.empty()) {
        return "picture: not decodable: " + Joined(outcome.Undecoded);
    }
    return std::nullopt;
}

std::string_view FaultKind(std::string_view fault) {
    // "exit: exit code 5" gives "exit"; a text without a colon comes back whole.
    return fault.substr(0, fault.find(':'));
}

bool IsPictureName(std::string_view fileName) {
    const std::size_t n = fileName.size();
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // "ac.12" passes, while "c.12" has only four characters and fails; the length test also keeps
    // n - 4 from wrapping.
    return n > 4 && fileName.substr(n - 4, 2) == "c." && digit(fileName[n - 2]) &&
           digit(fileName[n - 1]);
}
