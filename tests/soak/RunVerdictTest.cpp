/*
 * Checks how a session's outcome is judged, sound or with a kind of fault, and which file names
 * count as pictures. Each case starts from a default outcome, itself sound, and changes only the
 * fields it is about.
 */
#include "soak/RunVerdict.h"

#include <gtest/gtest.h>

namespace {

const std::string NO_ADAPTER =
    "travesi: Non è stata trovata una scheda grafica adatta: il programma termina.\n";

TEST(RunVerdict, SoundRunsAndTheKindOfEachFault) {
    auto with = [](auto change) {
        SessionOutcome outcome;
        change(outcome);
        return outcome;
    };
    // Exit code 3 is sound. Exit code 1 is accepted only with NoAdapter set and exactly the
    // expected message on stderr: the same message followed by a leak report is a fault of kind
    // "exit". NoAdapter without that exit is one too.
    const std::pair<SessionOutcome, std::string> cases[] = {
        {with([](SessionOutcome&) {}), ""},
        {with([](SessionOutcome& o) { o.ExitCode = 3; }), ""},
        {with([&](SessionOutcome& o) {
             o.NoAdapter = true;
             o.ExitCode = 1;
             o.Stderr = NO_ADAPTER;
         }),
         ""},
        {with([](SessionOutcome& o) { o.TimedOut = true; }), "hang"},
        {with([](SessionOutcome& o) { o.Signal = 11; }), "signal"},
        {with([](SessionOutcome& o) { o.ExitCode = 1; }), "exit"},
        {with([](SessionOutcome& o) { o.ExitCode = 2; }), "exit"},
        {with([](SessionOutcome& o) { o.NoAdapter = true; }), "exit"},
        {with([](SessionOutcome& o) {
             o.NoAdapter = true;
             o.ExitCode = 1;
             o.Stderr = NO_ADAPTER + "==1==ERROR: LeakSanitizer: detected memory leaks\n";
         }),
         "exit"},
        {with([](SessionOutcome& o) {
             o.ExitCode = 3;
             o.Stderr = "Foo.cpp:12:3: runtime error: signed integer overflow\n";
         }),
         "stderr"},
        {with([](SessionOutcome& o) { o.Strays = {"cwd/Default.NM"}; }), "stray"},
        {with([](SessionOutcome& o) { o.Undecoded = {"drive/Xc.11"}; }), "picture"},
    };
    for (const auto& [outcome, kind] : cases) {
        // FaultOf gives an empty optional for a sound run, which is compared as "". Otherwise
        // FaultKind extracts the kind from the fault's text.
        const auto fault = FaultOf(outcome);
        EXPECT_EQ(fault ? std::string(FaultKind(*fault)) : "", kind) << fault.value_or("");
    }
}

TEST(RunVerdict, PictureNames) {
    // These names have at least one character, then a small c, a dot and two digits; further dots
    // before the c do no harm.
    for (const char* name : {"ELLISSEc.11", "0c.92", "A.Bc.70", "Xc.10"}) {
        EXPECT_TRUE(IsPictureName(name)) << name;
    }
    // Among the near misses, c.11 has nothing before the c, XC.11 has a capital, Xc.1 is a digit
    // short and Xc.1a ends in a letter.
    for (const char* name : {"c.11", "disegni.fil", "ELENCO.fil", "XC.11", "Default.NM",
                             "STAMPA-001.png", "Xc.1", "Xc.1a"}) {
        EXPECT_FALSE(IsPictureName(name)) << name;
    }
}

} // namespace
