#include "hosts/launcher/Launcher.h"

#include "hosts/common/HostOptions.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/launcher/BuildFrontEnds.h"
#include "platform/Cp437.h"
#include "platform/Machine.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int EXIT_FATAL = 1;
constexpr int EXIT_BAD_OPTIONS = 2;
constexpr int EXIT_SCRIPT_EXHAUSTED = 3;

struct LaunchError {
    std::string Message;
    int Code;
    bool WithUsage = false; // a bad option, as opposed to a bad script or a failed start
};

LaunchError BadOption(std::string message) {
    return LaunchError{std::move(message), EXIT_BAD_OPTIONS, true};
}

// The key file's bytes. It is opened without blocking and taken only when it is a regular
// file, so that a FIFO or a device named by mistake cannot hold up the start; nor can a file
// far larger than any session's keys (a sparse one costs no disk) take the memory.
std::string ReadKeyFile(const std::filesystem::path& file) {
    constexpr std::size_t LARGEST = 16 * 1024 * 1024;
    const LaunchError tooLarge{"the key script " + file.string() + " is larger than 16 MB",
                               EXIT_BAD_OPTIONS};
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (fd >= 0) {
            ::close(fd);
        }
        throw BadOption("cannot read the key script " + file.string());
    }
    if (static_cast<std::uintmax_t>(status.st_size) > LARGEST) {
        ::close(fd);
        throw tooLarge;
    }
    std::string script;
    script.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 65536> buffer{};
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.data(), buffer.size())) != 0) {
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ::close(fd);
            throw BadOption("cannot read the key script " + file.string());
        }
        script.append(buffer.data(), static_cast<std::size_t>(got));
        // Grown while it was read.
        if (script.size() > LARGEST) {
            ::close(fd);
            throw tooLarge;
        }
    }
    ::close(fd);
    return script;
}

std::string ScriptText(const LaunchOptions& options) {
    if (options.Keys) {
        return *options.Keys;
    }
    if (!options.KeysFile) {
        return {};
    }
    std::string script = ReadKeyFile(*options.KeysFile);
    // Editors end a file with a line end that nobody means to type.
    if (script.ends_with("\r\n")) {
        script.resize(script.size() - 2);
    } else if (script.ends_with('\n')) {
        script.pop_back();
    }
    return script;
}

KeyScript Script(const LaunchOptions& options) {
    ParsedScript parsed = [&] {
        try {
            return ParseKeyScript(ScriptText(options));
        } catch (const std::bad_alloc&) {
            throw LaunchError{"not enough memory for the key script", EXIT_FATAL};
        }
    }();
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        throw LaunchError{error->Message(), EXIT_BAD_OPTIONS};
    }
    return std::get<KeyScript>(std::move(parsed));
}

std::map<char, std::filesystem::path> Drives(const LaunchOptions& options) {
    std::map<char, std::filesystem::path> drives = options.Drives;
    drives.try_emplace('C', std::filesystem::current_path());
    for (auto& [letter, path] : drives) {
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            throw BadOption(std::string("drive ") + letter + ": is not a folder: " + path.string());
        }
        path = std::filesystem::absolute(path);
    }
    return drives;
}

void CreateDumpDir(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (dir.empty() || !std::filesystem::is_directory(dir, error)) {
        throw BadOption("cannot make the dump folder \"" + dir.string() + "\"");
    }
}

// The named front end; without a name, the one the build chooses.
std::unique_ptr<Host> MakeChosenHost(const std::string& frontend, HostOptions hostOptions,
                                     MachineSettings& settings) {
    if (frontend == "headless") {
        return std::make_unique<HeadlessHost>(std::move(hostOptions.Script),
                                              std::move(hostOptions.DumpDir));
    }
    if (auto host = MakeBuildFrontEnd(frontend, hostOptions, settings)) {
        return host;
    }
    throw LaunchError{"the " + frontend + " front end is not built yet", EXIT_FATAL};
}

// The signals that end a session wait while the front end starts: the window and the terminal
// take them once they stand, and end as they would at any later moment (a hang-up with exit
// code 0); any other front end ends by them as soon as it is made.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {
        sigset_t ending;
        sigemptyset(&ending);
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
            sigaddset(&ending, signal);
        }
        pthread_sigmask(SIG_BLOCK, &ending, &previous_);
    }
    ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t previous_{};
};

// A program that stops on a fatal condition leaves its reason on the text screen, which a
// window or terminal takes away at once: repeat it on stderr.
void ReportLastWords(const Console& text) {
    for (int row = 1; row <= Console::ROWS; ++row) {
        std::string line = Cp437ToUtf8(text.RowText(row));
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) {
            std::cerr << "travesi: " << line << '\n';
        }
    }
}

int LaunchProgram(const LaunchOptions& options, const std::function<void(Machine&)>& program,
                  std::string_view pictureTag) {
    try {
        // Threads the front end starts keep them held, so they come to this one.
        std::optional<EndingSignalsHeld> held(std::in_place);
        MachineSettings settings{options.Adapter, Drives(options), options.PrintCommand};
        CreateDumpDir(options.DumpDir);
        HostOptions hostOptions{Script(options),         options.DumpDir,
                                options.Scale,           options.TerminalGraphics,
                                settings.Drives.at('C'), std::string(pictureTag)};
        std::unique_ptr<Host> host =
            MakeChosenHost(options.Frontend, std::move(hostOptions), settings);
        held.reset();
        settings.PrintCommandEnded = [screen = host.get()] { screen->ScreenDisturbed(); };
        Machine machine(*host, settings);
        try {
            program(machine);
        } catch (const ProgramExit& exit) {
            if (exit.Code != 0) {
                ReportLastWords(machine.Con);
            }
            return exit.Code;
        }
        return 0;
    } catch (const LaunchError& error) {
        std::cerr << "travesi: " << error.Message << '\n';
        if (error.WithUsage) {
            std::cerr << UsageText();
        }
        return error.Code;
    } catch (const HostClosed& closed) {
        return closed.ExitCode;
    } catch (const ScriptExhausted&) {
        return EXIT_SCRIPT_EXHAUSTED;
    } catch (const HostStartFailed& error) {
        std::cerr << "travesi: " << error.what() << '\n';
        return EXIT_FATAL;
    } catch (const std::exception& error) {
        std::cerr << "travesi: " << error.what() << '\n';
        return EXIT_FATAL;
    }
}

} // namespace

int Launch(const LaunchOptions& options, const std::function<void(Machine&)>& program,
           std::string_view pictureTag) {
    // Past a file-size limit a write is to fail with EFBIG, which a save reports, rather than
    // end the program in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    const int code = LaunchProgram(options, program, pictureTag);
    FrontEndsEnded(code);
    return code;
}
