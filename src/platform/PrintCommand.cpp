#include "platform/PrintCommand.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

void RunPrintCommand(const std::string& command, const std::filesystem::path& path,
                     std::ostream& errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string argument = path.string();
    std::string program = command;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int spawnError = posix_spawnp(&child, command.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        errors << "travesi: cannot run the print command " << command << ": "
               << std::strerror(spawnError) << '\n';
        return;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            errors << "travesi: lost the print command " << command << ": " << std::strerror(errno)
                   << '\n';
            return;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        errors << "travesi: the print command " << command << " failed on " << argument << '\n';
    }
}
