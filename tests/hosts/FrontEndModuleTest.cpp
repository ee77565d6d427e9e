#include "hosts/launcher/FrontEndModule.h"

#include "support/Session.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(FrontEndModule, LooksInTheModuleFolderThenBesideTheProgram) {
    struct Case {
        const char* ModuleDir;
        std::vector<fs::path> Expected;
    };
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
        EXPECT_EQ(text.rfind(start, 0), 0u) << text;
        EXPECT_TRUE(text.ends_with(end)) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

struct ProgramRun {
    int ExitCode;
    std::vector<std::string> Errors; // the lines on stderr
};

// The program at that path with the window front end and no display to open, so that a
// window module that is loaded says "cannot open a window"; never for more than 20 s.
ProgramRun StartWindow(const fs::path& program) {
    const fs::path err = program.parent_path() / "err";
    const int code = ExitCode("env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 " + program.string() +
                              " --frontend=window --keys=x </dev/null 2>" + err.string());
    return {code, LinesOf(FileText(err))};
}

std::string RefusalOf(const fs::path& module) {
    return "travesi: the window front end is not loaded from " + module.string() + ": ";
}

// A copy of the programs in a folder of a shared one, as a classroom might keep them; the
// shared folder's mode and where the window module lies are the cases' own.
TEST(FrontEndModule, AModuleIsLoadedOnlyWhereNoOtherUserCanPlaceOne) {
    enum Place { INSTALLED, BESIDE };
    struct Case {
        std::string Name;
        fs::perms Shared;
        Place Where;
        fs::perms ModuleFolder;
        fs::perms Module;
        uid_t Owner;     // of the module; 0 for the user's own
        std::string Why; // the refusal's reason after the path, {shared} and {folder} filled in;
                         // empty: loaded
    };
    const auto rwx = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                     fs::perms::others_read | fs::perms::others_exec;
    const auto all = fs::perms::all;
    const auto sticky = fs::perms::all | fs::perms::sticky_bit;
    const auto library = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                         fs::perms::others_read;
    constexpr uid_t SOMEONE_ELSE = 12345;
    const Case cases[] = {
        {"planted in a world-writable folder", all, INSTALLED, rwx, library, 0,
         "other users can write {shared}"},
        {"beside the program in a world-writable folder", all, BESIDE, rwx, library, 0,
         "other users can write {shared}"},
        {"under a sticky folder, as in /tmp", sticky, INSTALLED, rwx, library, 0, ""},
        {"a module folder others can write", rwx, INSTALLED, sticky, library, 0,
         "other users can write {folder}"},
        {"a module others can write", rwx, INSTALLED, rwx, library | fs::perms::others_write, 0,
         "other users can write it"},
        {"a module of another user", rwx, BESIDE, rwx, library, SOMEONE_ELSE,
         "it belongs to another user"},
        {"all kept to their owner", rwx, BESIDE, rwx, library, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Owner != 0 && geteuid() != 0) {
            continue; // only root gives a file away
        }
        const TempDir top;
        const fs::path shared = top / "shared", app = shared / "app";
        // The installed folder, relative to the program's, as the build has it.
        const fs::path folder =
            c.Where == INSTALLED ? (app / TRAVESI_MODULE_DIR).lexically_normal() : app;
        fs::create_directories(app);
        fs::create_directories(folder);
        fs::copy_file(TRAVESI_BINARY, app / "travesi");
        const fs::path module = folder / "travesi-window.so";
        fs::copy_file(fs::path(TRAVESI_TOOLS_DIR) / "travesi-window.so", module);
        fs::permissions(module, c.Module);
        if (c.Owner != 0) {
            ASSERT_EQ(chown(module.c_str(), c.Owner, static_cast<gid_t>(-1)), 0);
        }
        fs::permissions(folder, c.ModuleFolder);
        fs::permissions(shared, c.Shared);
        const ProgramRun run = StartWindow(app / "travesi");
        fs::permissions(shared, fs::perms::owner_all);
        fs::permissions(folder, fs::perms::owner_all);

        EXPECT_EQ(run.ExitCode, 1);
        ASSERT_EQ(run.Errors.size(), 1u);
        if (c.Why.empty()) {
            EXPECT_TRUE(run.Errors[0].starts_with("travesi: cannot open a window"))
                << run.Errors[0];
            continue;
        }
        std::string why = c.Why;
        for (const auto& [field, path] : {std::pair{"{shared}", shared}, {"{folder}", folder}}) {
            if (const auto at = why.find(field); at != std::string::npos) {
                why.replace(at, std::string_view(field).size(), path.string());
            }
        }
        EXPECT_EQ(run.Errors[0], RefusalOf(module) + why);
    }
}

// What is found under a module's name but is none of this front end and build: one line,
// exit code 1, no crash and no hang.
TEST(FrontEndModule, AModuleOfAnotherKindIsRefusedInOneLine) {
    const fs::path tools = TRAVESI_TOOLS_DIR;
    struct Case {
        std::string Name;
        std::function<void(const fs::path& module)> Make;
        std::string Why; // the start of the reason
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& module) { mkfifo(module.c_str(), 0644); },
         "it is not a regular file"},
        {"the terminal's module",
         [&](const fs::path& module) { fs::copy_file(tools / "travesi-terminal.so", module); },
         "it is " + FrontEndIdentity("terminal") + ", not " + FrontEndIdentity("window")},
        {"a module of another build",
         [](const fs::path& module) { fs::copy_file(TRAVESI_OTHER_BUILD_MODULE, module); },
         "it is travesi-window 0.9.0, not " + FrontEndIdentity("window")},
        {"a module whose entry starts no host",
         [](const fs::path& module) { fs::copy_file(TRAVESI_THIS_BUILD_MODULE, module); },
         "it started no front end"},
        {"a module cut short",
         [&](const fs::path& module) {
             fs::copy_file(tools / "travesi-window.so", module);
             fs::resize_file(module, 20000);
         },
         "it is cut short, 20000 bytes of the "},
        {"no library at all",
         [](const fs::path& module) { std::ofstream(module) << "#!/bin/sh\n"; },
         "it is not a library for this machine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TempDir dir;
        fs::copy_file(TRAVESI_BINARY, dir / "travesi");
        const fs::path module = dir / "travesi-window.so";
        c.Make(module);
        const ProgramRun run = StartWindow(dir / "travesi");
        EXPECT_EQ(run.ExitCode, 1);
        ASSERT_EQ(run.Errors.size(), 1u);
        EXPECT_TRUE(run.Errors[0].starts_with(RefusalOf(module) + c.Why)) << run.Errors[0];
    }
}

// The dynamic loader's own account of what it loaded.
TEST(FrontEndModule, HeadlessAndVersionLoadNoFrontEndLibraries) {
    const TempDir dir;
    for (const std::string args :
         {"--version", "--frontend=headless --keys='x<Enter><Enter>s 6'"}) {
        const fs::path loaded = dir / "loaded";
        ASSERT_EQ(ExitCode("LD_DEBUG=files " + std::string(TRAVESI_BINARY) + " " + args +
                           " --dump-dir=" + dir.string() + " >/dev/null 2>" + loaded.string()),
                  0)
            << args;
        const std::string text = FileText(loaded);
        EXPECT_NE(text.find("libpng"), std::string::npos) << args;
        for (const char* library :
             {"libSDL2", "libncurses", "libchafa", "travesi-window", "travesi-terminal"}) {
            EXPECT_EQ(text.find(library), std::string::npos) << args << ": " << library;
        }
    }
}

} // namespace
