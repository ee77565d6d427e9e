#include "platform/PrintCommand.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

void PrintJobs::Run(const std::string& command, const std::filesystem::path& path) {
    // The command gets no descriptor of ours but its error output (a front end's terminal
    // or held errors would keep the terminal open and let it read the keys), and the signals
    // as a fresh program has them, not as a front end set them.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string argument = path.string();
    std::string program = command;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int spawnError =
        posix_spawnp(&child, command.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        Tell("travesi: cannot run the print command " + command + ": " + std::strerror(spawnError));
        return;
    }
    std::thread([shared = shared_, child, command, argument] {
        int status = 0;
        pid_t ended = 0;
        while ((ended = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
        }
        std::string report;
        if (ended < 0) {
            report = "travesi: lost the print command " + command + ": " + std::strerror(errno);
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            report = "travesi: the print command " + command + " failed on " + argument;
        }
        shared->CommandEnded(report);
    }).detach();
}
