#include "ToolRun.h"

#include "support/Session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

ToolRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
    const TempDir folder;
    const std::string out = (folder / "stdout").string();
    const std::string err = (folder / "stderr").string();
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv) {
        pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ToolRun run;
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), &actions, nullptr, pointers.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.Stdout = FileText(out);
    run.Stderr = FileText(err);
    return run;
}

ToolRun RunConicTool(const std::vector<std::string>& args) {
    return RunProgram(std::string(TRAVESI_TOOLS_DIR) + "/travesi-conic", args);
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    return NamesIn(folder);
}
