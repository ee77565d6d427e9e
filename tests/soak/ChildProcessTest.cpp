/*
 * Runs short shell commands through RunChild and checks what it reports: exit code or signal,
 * stderr, working folder and time limit.
 */
#include "soak/ChildProcess.h"

#include "support/Session.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The temporary folder lives until RunChild has returned. The default limit is long, so that only
// the hang test reaches its limit.
ChildResult Shell(const std::string& command, std::chrono::milliseconds limit = 20s) {
    return RunChild("/bin/sh", {"-c", command}, TempDir(), limit);
}

TEST(ChildProcess, ExitCodeSignalAndStderr) {
    const ChildResult exited = Shell("echo out; echo err >&2; exit 3");
    EXPECT_EQ(exited.ExitCode, 3);
    EXPECT_FALSE(exited.Signal);
    EXPECT_EQ(exited.Stderr, "err\n");

    // $$ is the shell's own process number, so the child itself dies of the signal.
    const ChildResult crashed = Shell("kill -SEGV $$");
    EXPECT_EQ(crashed.Signal, 11);
    EXPECT_FALSE(crashed.TimedOut);
}

TEST(ChildProcess, RunsInItsFolder) {
    const TempDir folder;
    const ChildResult run = RunChild("/bin/sh", {"-c", "pwd >&2"}, folder, 20s);
    // pwd may print the path with symbolic links resolved, so the expected one is resolved too.
    EXPECT_EQ(run.Stderr, std::filesystem::canonical(folder).string() + "\n");
}

TEST(ChildProcess, AHangEndsAtItsLimit) {
    // Whether its stderr stays open (here held by a child of its own) or not.
    const ChildResult hung = Shell("sleep 60 & sleep 60", 300ms);
    EXPECT_TRUE(hung.TimedOut);
    const ChildResult quiet = Shell("exec 2>&-; sleep 60", 300ms);
    EXPECT_TRUE(quiet.TimedOut);
}

} // namespace
