#include "platform/PrintScreen.h"

#include "platform/Console.h"
#include "platform/Png.h"
#include "platform/System.h"
#include "platform/TextScreenPicture.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <system_error>

extern char** environ;

namespace {

// Numbers beyond this are no prints of ours.
constexpr long LARGEST_PRINT_NUMBER = 999999999;

// The number NNN of a name STAMPA-NNN.png in any case; 0 for any other name.
long PrintNumberOf(std::string_view name) {
    constexpr std::string_view PREFIX = "stampa-";
    constexpr std::string_view SUFFIX = ".png";
    if (name.size() <= PREFIX.size() + SUFFIX.size()) {
        return 0;
    }
    auto sameLetters = [](std::string_view a, std::string_view b) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) {
                return false;
            }
        }
        return true;
    };
    const std::string_view digits =
        name.substr(PREFIX.size(), name.size() - PREFIX.size() - SUFFIX.size());
    if (!sameLetters(name.substr(0, PREFIX.size()), PREFIX) ||
        !sameLetters(name.substr(name.size() - SUFFIX.size()), SUFFIX)) {
        return 0;
    }
    long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const bool whole = error == std::errc{} && end == digits.data() + digits.size();
    return whole && number <= LARGEST_PRINT_NUMBER ? number : 0;
}

// Runs command with path as its one argument and waits for it. The command gets no keys
// of ours and does not write over the screen; its error output stays visible.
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

} // namespace

ScreenPicture PictureOfDisplay(const Display& monitor) {
    if (!monitor.Gfx.GraphicsShown()) {
        return TextScreenPicture(monitor.Text, TextGlyph, false);
    }
    const auto pixels = monitor.Gfx.Framebuffer();
    const auto palette = monitor.Gfx.Palette();
    return {monitor.Gfx.Width(),
            monitor.Gfx.Height(),
            {pixels.begin(), pixels.end()},
            {palette.begin(), palette.end()}};
}

std::filesystem::path NextPrintPath(const std::filesystem::path& folder) {
    long highest = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        highest = std::max(highest, PrintNumberOf(entry.path().filename().string()));
    }
    char name[32];
    std::snprintf(name, sizeof name, "STAMPA-%03ld.png", highest + 1);
    return folder / name;
}

void PrintDisplayedScreen(const Display& monitor, const MachineSettings& settings,
                          std::ostream& errors) {
    const auto drive = settings.Drives.find('C');
    if (drive == settings.Drives.end()) {
        errors << "travesi: no drive C: to print the screen to\n";
        return;
    }
    const std::filesystem::path path = NextPrintPath(drive->second);
    const ScreenPicture picture = PictureOfDisplay(monitor);
    if (!WriteIndexedPng(path, picture.Width, picture.Height, picture.Pixels, picture.Palette)) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        errors << "travesi: cannot write the printed screen to " << path.string() << '\n';
        return;
    }
    if (!settings.PrintCommand.empty()) {
        RunPrintCommand(settings.PrintCommand, path, errors);
    }
}
