/*
 * Runs the real soak tool over a small shell script that plays the tested program, and reads the
 * verdict from the tool's output and exit code. The script misbehaves only when its keys hold
 * <F7>, so the tool should both name the kind of fault and shrink the keys to that one.
 */
#include "support/Session.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int ExitCode = 0;
    std::string Output;
};

// The soak over a stand-in for the program that does `fault` when its script holds <F7>
// and otherwise uses up its keys, as the real one does.
ToolRun SoakOverFaultyProgram(const std::string& fault) {
    const TempDir folder;
    const fs::path program = folder / "faulty";
    // The unnamed stream is closed at the end of the statement, so the script is complete before
    // it is run. It finds the key file in its --keys-file= argument. A fault that does not end the
    // shell falls through to exit 3, so the touch cases end like a sound run and only the file
    // they leave gives them away.
    std::ofstream(program) << "#!/bin/sh\n"
                              "for a; do case \"$a\" in --keys-file=*) f=\"${a#*=}\";; esac; done\n"
                              "grep -q '<F7>' \"$f\" && { "
                           << fault << "; }\nexit 3\n";
    chmod(program.c_str(), 0755);
    // The time limit of 0.5 seconds is far below the 30 of the hanging case. stderr is joined to
    // stdout because popen reads only stdout.
    const std::string command = "cd '" + folder.string() + "' && " + TRAVESI_TOOLS_DIR +
                                "/travesi-soak --binary '" + program.string() +
                                "' --adapters vga --sessions 40 --keys 300 --jobs 2 "
                                "--timeout 0.5 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun run;
    std::array<char, 512> buffer{};
    // fgets returns at most 511 characters at a time, so a long line arrives in pieces and is
    // joined here.
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.Output += buffer.data();
    }
    const int status = pclose(pipe);
    // A tool killed by a signal has no exit code; -1 differs from both codes the tests expect.
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A failing soak keeps its folder to look at; this one is of no further use.
    constexpr std::string_view KEPT = "its run is kept in ";
    // The path runs from the phrase to the end of its line, and its parent folder is removed with
    // everything in it. Without the phrase nothing is deleted.
    if (const std::size_t at = run.Output.find(KEPT); at != std::string::npos) {
        const std::size_t from = at + KEPT.size();
        fs::remove_all(
            fs::path(run.Output.substr(from, run.Output.find('\n', from) - from)).parent_path());
    }
    return run;
}

TEST(SoakTool, EachFaultIsFoundAndShrunkToTheKeyThatCausesIt) {
    // The two touch cases work from the session's current folder: one leaves a file outside the
    // drive, the other an empty file with a picture's name, which cannot be decoded.
    const std::pair<const char*, const char*> cases[] = {
        {"kill -SEGV $$", "signal"},
        {"sleep 30", "hang"},
        {"exit 1", "exit"},
        {"echo 'x.cpp:1:2: runtime error: load of misaligned address' >&2", "stderr"},
        {"touch ../beside-the-drive", "stray"},
        {"touch ../drive/EMPTYc.11", "picture"},
    };
    for (const auto& [fault, kind] : cases) {
        const ToolRun run = SoakOverFaultyProgram(fault);
        EXPECT_EQ(run.ExitCode, 1) << run.Output;
        EXPECT_NE(run.Output.find(std::string("fails: ") + kind + ":"), std::string::npos)
            << run.Output;
        EXPECT_NE(run.Output.find("shortest failing script (1 keys"), std::string::npos)
            << run.Output;
        // The line breaks on both sides make sure that <F7> stands alone, not inside a longer
        // script.
        EXPECT_NE(run.Output.find("\n<F7>\n"), std::string::npos) << run.Output;
    }
}

TEST(SoakTool, ASoundProgramPasses) {
    const ToolRun run = SoakOverFaultyProgram("exit 3");
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    // 20 sessions with one program and 20 with two make 60 runs of 300 keys, which is 18000.
    EXPECT_NE(run.Output.find("40 sessions (20 of two programs sharing the drives), 18000 keys, "
                              "0 failures"),
              std::string::npos)
        << run.Output;
}

} // namespace
