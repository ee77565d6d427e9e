#include "hosts/launcher/FrontEndModule.h"

#include "support/Session.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

TEST(FrontEndModule, LooksInTheModuleFolderThenBesideTheProgram) {
    struct Case {
        const char* ModuleDir;
        std::vector<fs::path> Expected;
    };
    // Paths are normalised and a repeated candidate is dropped: "." and "" both mean the program's
    // own folder and give one path, while "../lib/travesi" from /opt/t/bin gives
    // /opt/t/lib/travesi first.
    const Case cases[] = {
        {".", {"/opt/t/bin/travesi-window.so"}},
        {"", {"/opt/t/bin/travesi-window.so"}},
        {"../lib/travesi",
         {"/opt/t/lib/travesi/travesi-window.so", "/opt/t/bin/travesi-window.so"}},
        {"modules/", {"/opt/t/bin/modules/travesi-window.so", "/opt/t/bin/travesi-window.so"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrontEndModuleCandidates("/opt/t/bin", c.ModuleDir, "window"), c.Expected)
            << c.ModuleDir;
    }
}

int ExitCode(const std::string& command) {
    // std::system returns a wait status, not the exit code, so it has to be unpacked; -1 marks a
    // shell that did not exit normally.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program copied alone into a folder: its front-end modules are not beside it.
TEST(FrontEndModule, AMissingModuleIsNamedInOneLine) {
    const TempDir dir;
    fs::copy_file(TRAVESI_BINARY, dir / "travesi");
    for (const std::string frontEnd : {"window", "terminal"}) {
        const fs::path err = dir / (frontEnd + ".err");
        EXPECT_EQ(ExitCode((dir / "travesi").string() + " --frontend=" + frontEnd +
                           " --keys=x </dev/null 2>" + err.string()),
                  1)
            << frontEnd;
        const std::string text = FileText(err);
        // Named where the installed program keeps its modules.
        const std::string start =
            "travesi: the " + frontEnd + " front end is missing: there is no ";
        const std::string end = "/travesi-" + frontEnd + ".so\n";
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "starts with" test.
        EXPECT_EQ(text.rfind(start, 0), 0u) << text;
        EXPECT_TRUE(text.ends_with(end)) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
}

// The dynamic loader's own account of what it loaded.
TEST(FrontEndModule, HeadlessAndVersionLoadNoFrontEndLibraries) {
    const TempDir dir;
    for (const std::string args :
         {"--version", "--frontend=headless --keys='x<Enter><Enter>s 6'"}) {
        const fs::path loaded = dir / "loaded";
        // LD_DEBUG=files makes the glibc loader report each library on standard error, which is
        // why that stream is kept.
        ASSERT_EQ(ExitCode("LD_DEBUG=files " + std::string(TRAVESI_BINARY) + " " + args +
                           " --dump-dir=" + dir.string() + " >/dev/null 2>" + loaded.string()),
                  0)
            << args;
        const std::string text = FileText(loaded);
        // Proves that the trace was captured; an empty one would pass the absence checks below.
        EXPECT_NE(text.find("libpng"), std::string::npos) << args;
        for (const char* library :
             {"libSDL2", "libncurses", "libchafa", "travesi-window", "travesi-terminal"}) {
            EXPECT_EQ(text.find(library), std::string::npos) << args << ": " << library;
        }
    }
}

} // namespace
