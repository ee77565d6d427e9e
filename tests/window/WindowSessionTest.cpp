#include "WindowImages.h"
#include "hosts/common/Scaling.h"
#include "platform/TextFont.h"
#include "support/Session.h"
#include "support/TextImage.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Credits, coefficient entry kept as it is, any key after the analysis.
const std::string TO_MENU = "x<Enter><Enter>s ";
// The neighbourhood of the origin with radius 5: the start conic's hyperbola.
const std::string TO_DRAWING = TO_MENU + "2<Enter><Enter><Enter>s";

bool OnPath(const std::string& program) {
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');) {
        if (!dir.empty() && access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a bash script on a virtual X display of its own, whose screen the script finds in the
// file $SCREEN; gives the script's exit status.
int RunOnVirtualDisplay(const std::filesystem::path& dir, const std::string& script) {
    const auto file = dir / "session.sh";
    std::ofstream(file) << "set -u\n"
                        << "wait_for() { for i in $(seq 600); do [ -e \"$1\" ] && return 0; "
                           "sleep 0.05; done; echo \"no $1\" >&2; return 1; }\n"
                        << "SCREEN=" << dir / "Xvfb_screen0"
                        << "\n"
                        << script;
    // Sessions run side by side under ctest: each looks for a free display from its own number.
    // The display listens in the abstract namespace only, so that no /tmp/.X11-unix is left.
    const std::string command = "xvfb-run -a -n " + std::to_string(100 + getpid() % 20000) +
                                " -s '-screen 0 1600x1200x24 -nolisten unix -fbdir " +
                                dir.string() + "' bash " + file.string() + " >" +
                                (dir / "session.log").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string UnboundedTravesi(const std::filesystem::path& dir, const std::string& keys,
                             const std::filesystem::path& program = TRAVESI_BINARY) {
    return program.string() + " --frontend=window --keys='" + keys +
           "' --dump-dir=" + dir.string() + " --drive=C:" + dir.string();
}

std::string Travesi(const std::filesystem::path& dir, const std::string& keys,
                    const std::filesystem::path& program = TRAVESI_BINARY) {
    return "timeout 60 " + UnboundedTravesi(dir, keys, program);
}

void ExpectSamePng(const std::filesystem::path& a, const std::filesystem::path& b) {
    const IndexedImage first = ReadIndexedPng(a);
    const IndexedImage second = ReadIndexedPng(b);
    EXPECT_EQ(first.Width, second.Width);
    EXPECT_EQ(first.Height, second.Height);
    EXPECT_EQ(first.Pixels, second.Pixels) << a;
    EXPECT_EQ(first.Palette, second.Palette) << a;
}

// What a screenshot of a text screen must hold: the dump's rows in the PC font at 4:3.
void ExpectTextScreenshot(const std::filesystem::path& shot, const std::string& dump) {
    const RgbImage got = ReadRgbPng(shot);
    ASSERT_EQ(got.Width, 1600) << shot;
    ASSERT_EQ(got.Height, 1200) << shot;
    const Console text = ConsoleOfDump(dump);
    const RgbImage expected = ScaleCrisp(TextImage(text, TextGlyph, false), {1600, 1200});
    EXPECT_TRUE(got.Pixels == expected.Pixels) << shot << " differs from the screen of\n" << dump;
}

TEST(WindowSession, WholeSessionByKeyScriptShowsWhatTheHeadlessRunDumps) {
    if (!OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is missing (apt-get install xvfb xauth): the window session "
                        "cannot run without a display";
    }
    const std::string keys = "<dump:credits>" + TO_MENU + "<dump:menu>" +
                             "2<Enter><Enter><Enter>s<dump:traced>45<dump:overlays>1<dump:back>6";
    const TempDir dir;
    EXPECT_EQ(RunOnVirtualDisplay(dir, Travesi(dir, keys) + "\n"), 0)
        << ReadText(dir / "session.log");

    const Session headless = RunSession(keys);
    ASSERT_EQ(headless.ExitCode, 0);
    for (const char* name : {"credits", "menu", "back"}) {
        EXPECT_EQ(ReadText(dir / (std::string(name) + ".txt")), headless.Text(name)) << name;
    }
    for (const char* name : {"credits", "menu", "traced", "overlays", "back"}) {
        EXPECT_EQ(ReadText(dir / (std::string(name) + ".json")), headless.Json(name)) << name;
    }
    for (const char* name : {"traced", "overlays"}) {
        ExpectSamePng(dir / (std::string(name) + ".png"), headless.Png(name));
    }
}

TEST(WindowSession, LiveKeysFollowTheScriptAndScreenshotsShowTheScreenAt4By3) {
    if (!OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is missing (apt-get install xvfb xauth): the window session "
                        "cannot run without a display";
    }
    if (!OnPath("xdotool")) {
        GTEST_SKIP() << "xdotool is missing (apt-get install xdotool): live keys cannot be typed "
                        "into the window";
    }
    const TempDir dir;
    const auto credits = dir / "credits";
    const auto menu = dir / "menu";
    const auto drawing = dir / "drawing";
    std::ostringstream script;
    // Each stage is reached by script, then photographed and left with live keys.
    auto stage = [&](const std::filesystem::path& at, const std::string& keys,
                     const std::string& actions) {
        std::filesystem::create_directories(at);
        script << Travesi(at, keys + "<dump:ready>") << " &\n"
               << "pid=$!\n"
               << "wait_for " << at / "ready.json"
               << " || exit 90\n"
               << "xdotool search --sync --name '^TRAVESI$' windowfocus\n"
               << actions << "wait $pid; echo $? > " << at / "exit"
               << "\n";
    };
    auto shot = [](const std::filesystem::path& at, int number) {
        return "xdotool key ctrl+F5\nwait_for " +
               (at / ("SCREEN-00" + std::to_string(number) + ".png")).string() + " || exit 91\n";
    };
    stage(credits, "",
          shot(credits, 1) + "xdotool key alt+Return\nsleep 0.5\n" + shot(credits, 2) +
              "xdotool key alt+Return x Return Return s space 6\n");
    stage(menu, TO_MENU, shot(menu, 1) + "xdotool key 6\n");
    stage(drawing, TO_DRAWING + "45",
          shot(drawing, 1) +
              "xdotool search --name '^TRAVESI$' windowsize 1400 960 windowmove 0 0\n"
              "sleep 1\ncp \"$SCREEN\" " +
              (drawing / "screen.xwd").string() + "\nxdotool key 1 6\n");
    ASSERT_EQ(RunOnVirtualDisplay(dir, script.str()), 0) << ReadText(dir / "session.log");

    for (const auto& at : {credits, menu, drawing}) {
        EXPECT_EQ(ReadText(at / "exit"), "0\n") << "live keys end the program from " << at;
    }
    ExpectTextScreenshot(credits / "SCREEN-001.png", ReadText(credits / "ready.txt"));
    EXPECT_TRUE(ReadRgbPng(credits / "SCREEN-002.png").Pixels ==
                ReadRgbPng(credits / "SCREEN-001.png").Pixels)
        << "Alt+Enter must not reach the program";
    ExpectTextScreenshot(menu / "SCREEN-001.png", ReadText(menu / "ready.txt"));

    // 640x480 at 4:3 and 1440 rows: every pixel exactly three by three.
    const IndexedImage dumped = ReadIndexedPng(drawing / "ready.png");
    const RgbImage got = ReadRgbPng(drawing / "SCREEN-001.png");
    ASSERT_EQ(dumped.Width, 640);
    ASSERT_EQ(got.Width, 1920);
    ASSERT_EQ(got.Height, 1440);
    int wrong = 0;
    for (int y = 0; y < got.Height; ++y) {
        for (int x = 0; x < got.Width; ++x) {
            wrong += got.At(x, y) != dumped.Palette[dumped.At(x / 3, y / 3)];
        }
    }
    EXPECT_EQ(wrong, 0);

    // The window itself, made 1400x960: bars of 60 columns, and 640x480 at twice its size.
    const RgbImage screen = ReadXwdScreen(drawing / "screen.xwd");
    int wrongInWindow = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 1400; ++x) {
            const bool bar = x < 60 || x >= 1340;
            const Rgb expected = bar ? Rgb{} : dumped.Palette[dumped.At((x - 60) / 2, y / 2)];
            wrongInWindow += screen.At(x, y) != expected;
        }
    }
    EXPECT_EQ(wrongInWindow, 0);
}

// The whole 1600x1200 screen of the virtual display with the text screen shown in rect.
RgbImage ScreenWithText(const Console& text, Rect rect) {
    const RgbImage shown = ScaleCrisp(TextImage(text, TextGlyph, false), {rect.W, rect.H});
    RgbImage screen{1600, 1200, std::vector<Rgb>(1600 * 1200)};
    for (int y = 0; y < rect.H; ++y) {
        std::copy_n(shown.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * rect.W, rect.W,
                    screen.Pixels.begin() + static_cast<std::ptrdiff_t>(rect.Y + y) * 1600 +
                        rect.X);
    }
    return screen;
}

// The renderer's smooth fit of the text screen's 400 rows rounds its blends a few steps away
// from the CPU's; a picture out of place differs by whole glyphs.
int PixelsDiffering(const RgbImage& got, const RgbImage& expected) {
    auto near = [](int a, int b) { return std::abs(a - b) <= 10; };
    int wrong = 0;
    for (int y = 0; y < expected.Height; ++y) {
        for (int x = 0; x < expected.Width; ++x) {
            const Rgb a = got.At(x, y), b = expected.At(x, y);
            wrong += !(near(a.R, b.R) && near(a.G, b.G) && near(a.B, b.B));
        }
    }
    return wrong;
}

// A bare X server has no window manager to grant full screen: Alt+Enter must still show the
// whole screen at 4:3 on the whole display, and a second one give the window its place back.
TEST(WindowSession, FullScreenAndBackWithoutAWindowManager) {
    if (!OnPath("xvfb-run") || !OnPath("xdotool")) {
        GTEST_SKIP() << "xvfb-run or xdotool is missing (apt-get install xvfb xauth xdotool)";
    }
    const TempDir dir;
    std::ostringstream script;
    script << Travesi(dir, "<dump:ready>") << " &\n"
           << "pid=$!\n"
           << "wait_for " << dir / "ready.json"
           << " || exit 90\n"
           << "xdotool search --sync --name '^TRAVESI$' windowfocus\n"
           << "sleep 1\ncp \"$SCREEN\" " << dir / "before.xwd"
           << "\n"
           << "xdotool key alt+Return\nsleep 1\ncp \"$SCREEN\" " << dir / "during.xwd"
           << "\n"
           << "xdotool key alt+Return\nsleep 1\ncp \"$SCREEN\" " << dir / "after.xwd"
           << "\n"
           << "xdotool key x Return Return s space 6\nwait $pid\n";
    ASSERT_EQ(RunOnVirtualDisplay(dir, script.str()), 0) << ReadText(dir / "session.log");

    const Console credits = ConsoleOfDump(ReadText(dir / "ready.txt"));
    // Twice 720x540 fits the 1600x1200 desktop: the window starts centred at that size.
    const RgbImage windowed = ScreenWithText(credits, {80, 60, 1440, 1080});
    EXPECT_EQ(PixelsDiffering(ReadXwdScreen(dir / "before.xwd"), windowed), 0) << "before";
    EXPECT_EQ(PixelsDiffering(ReadXwdScreen(dir / "during.xwd"),
                              ScreenWithText(credits, {0, 0, 1600, 1200})),
              0)
        << "full screen";
    EXPECT_EQ(PixelsDiffering(ReadXwdScreen(dir / "after.xwd"), windowed), 0) << "after";
}

// A signal sent the moment the first screen is dumped lands while the window falls asleep
// waiting for events; it must end the program at once, with the terminal front end's codes.
// Each kill is repeated, as one landing just before the wait is only one chance in a few.
TEST(WindowSession, QuitSignalsEndTheWindowAtOnceWhileItFallsAsleep) {
    if (!OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is missing (apt-get install xvfb xauth)";
    }
    struct Case {
        const char* Kill; // after the dump, with the program's pid in $pid
        int Runs;
        const char* Ignoring; // signals the program starts with ignored, as nohup's hang-up
        std::string ExitCode;
    };
    const std::vector<Case> cases{
        {"kill -TERM $pid", 30, "", "143"},
        {"kill -INT $pid", 10, "", "130"},
        {"kill -HUP $pid", 10, "", "0"},
        {"kill -HUP $pid; sleep 0.3; kill -TERM $pid", 1, "trap '' HUP; ", "143"}};
    const TempDir dir;
    std::ostringstream script;
    // Job control: a script's background job would otherwise start with SIGINT ignored. The
    // signals go to the program itself, with no timeout between, as soon as the dump is seen:
    // the tightest loop the shell has, as a slower one misses the moment.
    script << "set -m\n"
           << "ended() { for i in $(seq 200); do kill -0 $1 2>/dev/null || break; sleep 0.01; "
              "done\n"
           << "  if kill -0 $1 2>/dev/null; then echo 'still running'; kill -KILL $1; wait $1; "
              "else wait $1; echo $?; fi; }\n";
    for (std::size_t c = 0; c < cases.size(); ++c) {
        script << "for run in $(seq " << cases[c].Runs << "); do\n"
               << "  rm -f " << dir / "ready.json"
               << "\n"
               << "  (" << cases[c].Ignoring << "exec " << UnboundedTravesi(dir, "<dump:ready>")
               << ") &\n"
               << "  pid=$!\n"
               << "  deadline=$((SECONDS + 30))\n"
               << "  until [[ -e " << dir / "ready.json"
               << " ]] || ((SECONDS > deadline)); do :; done\n"
               << "  " << cases[c].Kill << "\n"
               << "  ended $pid >> " << dir / ("case-" + std::to_string(c)) << "\n"
               << "done\n";
    }
    ASSERT_EQ(RunOnVirtualDisplay(dir, script.str()), 0) << ReadText(dir / "session.log");

    for (std::size_t c = 0; c < cases.size(); ++c) {
        std::istringstream results(ReadText(dir / ("case-" + std::to_string(c))));
        int runs = 0;
        for (std::string result; std::getline(results, result); ++runs) {
            EXPECT_EQ(result, cases[c].ExitCode) << cases[c].Kill << ", run " << runs + 1;
        }
        EXPECT_EQ(runs, cases[c].Runs) << cases[c].Kill;
    }
}

// A hang-up that comes while the window is still starting (its first tens of milliseconds:
// the video, the window) ends it as a later one does, with exit code 0.
TEST(WindowSession, AHangUpWhileTheWindowStartsEndsItAsLater) {
    if (!OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is missing (apt-get install xvfb xauth)";
    }
    const TempDir dir;
    const std::vector<std::string> delays{"0", "0.005", "0.01", "0.02", "0.03", "0.05"};
    constexpr int RUNS = 3;
    std::ostringstream script;
    // From the moment the launcher has made the dump folder, just before it starts the front
    // end: the hang-up must come to the program, not to the shell that starts it.
    script << "for delay in";
    for (const std::string& delay : delays) {
        script << " " << delay;
    }
    script << "; do for run in $(seq " << RUNS << "); do\n"
           << "  dumps=" << dir.string() << "/dumps-$delay-$run\n"
           << "  " << TRAVESI_BINARY
           << " --frontend=window --keys='<dump:ready>' --drive=C:" << dir.string()
           << " --dump-dir=$dumps &\n"
           << "  pid=$!\n"
           << "  until [ -d $dumps ]; do :; done\n"
           << "  sleep $delay; kill -HUP $pid\n"
           << "  wait $pid; echo \"$delay $?\" >> " << dir / "ended"
           << "\n"
           << "done; done\n";
    ASSERT_EQ(RunOnVirtualDisplay(dir, script.str()), 0) << ReadText(dir / "session.log");
    std::istringstream results(ReadText(dir / "ended"));
    int runs = 0;
    for (std::string delay, code; results >> delay >> code; ++runs) {
        EXPECT_EQ(code, "0") << "a hang-up " << delay << " s into the start of the front end";
    }
    EXPECT_EQ(runs, static_cast<int>(delays.size()) * RUNS);
}

// A unix socket that notes who comes to it and sends them away at once, as a bus that is
// there but refuses the window.
class RefusingSocket {
public:
    explicit RefusingSocket(const std::filesystem::path& path)
        : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
        if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(fd_, 8) != 0) {
            throw std::runtime_error("cannot listen at " + path.string());
        }
        refuser_ = std::thread([this] {
            while (!stop_) {
                pollfd waiting{fd_, POLLIN, 0};
                if (poll(&waiting, 1, 50) == 1) {
                    close(accept(fd_, nullptr, nullptr));
                    ++visits_;
                }
            }
        });
    }
    ~RefusingSocket() {
        stop_ = true;
        refuser_.join();
        close(fd_);
    }
    RefusingSocket(const RefusingSocket&) = delete;
    RefusingSocket& operator=(const RefusingSocket&) = delete;

    bool Visited() const { return visits_ > 0; }

private:
    int fd_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> visits_ = 0;
    std::thread refuser_;
};

// A session bus the user has, named or at its usual place, is the one the window goes to; with
// none, no bus is launched for the display.
TEST(WindowSession, GoesToTheUsersSessionBusAndNeverLaunchesOne) {
    if (!OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is missing (apt-get install xvfb xauth)";
    }
    const TempDir dir;
    for (const char* folder : {"bin", "named", "runtime", "empty"}) {
        std::filesystem::create_directories(dir / folder);
    }
    // Found before any real one on the path: it notes being started and fails as a missing one.
    const auto launcher = dir / "bin" / "dbus-launch";
    std::ofstream(launcher) << "#!/bin/sh\ntouch " << dir / "launched-$RUN"
                            << "\nexit 1\n";
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    const RefusingSocket named(dir / "named" / "bus");
    const RefusingSocket atRuntimeDir(dir / "runtime" / "bus");

    struct Case {
        std::string Name;
        std::string Environment;
    };
    const std::vector<Case> cases{
        {"named", "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (dir / "named" / "bus").string() +
                      " XDG_RUNTIME_DIR=" + (dir / "empty").string()},
        {"runtime", "-u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR=" + (dir / "runtime").string()},
        {"none", "-u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR=" + (dir / "empty").string()},
        {"none-and-no-runtime-dir", "-u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR"}};
    std::ostringstream script;
    script << "export PATH=" << dir / "bin"
           << ":$PATH\n";
    for (const Case& c : cases) {
        script << "RUN=" << c.Name << " env " << c.Environment << " "
               << Travesi(dir, "<dump:" + c.Name + ">") << " &\npid=$!\nwait_for "
               << dir / (c.Name + ".json") << " || exit 90\nkill -TERM $pid\nwait $pid\n";
    }
    script << "exit 0\n";
    ASSERT_EQ(RunOnVirtualDisplay(dir, script.str()), 0) << ReadText(dir / "session.log");

    EXPECT_TRUE(named.Visited()) << "the bus named in the environment";
    EXPECT_TRUE(atRuntimeDir.Visited()) << "the bus in the runtime folder";
    for (const Case& c : cases) {
        EXPECT_FALSE(std::filesystem::exists(dir / ("launched-" + c.Name))) << c.Name;
    }
}

// A test folder that the user of the command prefix asUser can enter: in the temporary folder,
// or in /tmp where that one is closed to others (a TMPDIR of mode 700, say).
TempDir FolderOpenTo(const std::string& asUser) {
    using std::filesystem::perms;
    for (const std::filesystem::path& parent :
         {std::filesystem::temp_directory_path(), std::filesystem::path("/tmp")}) {
        TempDir dir(parent);
        std::filesystem::permissions(dir, perms::others_read | perms::others_exec,
                                     std::filesystem::perm_options::add);
        if (std::system((asUser + "test -x " + dir.string()).c_str()) == 0) {
            return dir;
        }
    }
    return TempDir();
}

// libX11 keeps no compose table for root: a test run as root starts the window as nobody, from
// a copy of the program and its window module where nobody can reach them (the project itself
// may be in root's home).
TEST(WindowSession, ComposeTableCompiledAtTheStartIsKeptInTheUsersCacheFolder) {
    if (!OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is missing (apt-get install xvfb xauth)";
    }
    const bool asRoot = geteuid() == 0;
    const std::string asUser =
        asRoot ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "";
    const TempDir dir = FolderOpenTo(asUser);
    std::filesystem::path program = TRAVESI_BINARY;
    if (asRoot) {
        const auto programs = dir / "programs";
        std::filesystem::create_directories(programs);
        for (const char* file : {"travesi", "travesi-window.so"}) {
            std::filesystem::copy_file(std::filesystem::path(TRAVESI_TOOLS_DIR) / file,
                                       programs / file);
        }
        program = programs / "travesi";
    }
    if (std::system((asUser + "test -x " + program.string()).c_str()) != 0) {
        GTEST_SKIP() << "nobody cannot run " << program;
    }
    const auto user = dir / "user";
    std::filesystem::create_directories(user / "home");
    for (const auto& folder : {user, user / "home"}) {
        std::filesystem::permissions(folder, std::filesystem::perms::all);
    }
    std::ostringstream script;
    script << "cp \"$XAUTHORITY\" " << user / "auth"
           << " && chmod a+r " << user / "auth"
           << "\n"
           << asUser << "env -u XCOMPOSECACHE -u XDG_CACHE_HOME HOME=" << user / "home"
           << " XAUTHORITY=" << user / "auth"
           << " " << Travesi(user, "<dump:ready>", program) << " &\npid=$!\nwait_for "
           << user / "ready.json"
           << " || exit 90\nkill -TERM $pid\nwait $pid\nexit 0\n";
    ASSERT_EQ(RunOnVirtualDisplay(dir, script.str()), 0) << ReadText(dir / "session.log");

    const auto cache = user / "home" / ".cache" / "travesi" / "compose";
    ASSERT_TRUE(std::filesystem::is_directory(cache));
    EXPECT_FALSE(std::filesystem::is_empty(cache)) << "no compose table kept in " << cache;
}

TEST(WindowStart, DisplayThatCannotBeOpenedGivesOneLineAndExitCodeOne) {
    const TempDir dir;
    struct Case {
        const char* Environment;
        const char* Reason;
    };
    for (const Case& c : {Case{"DISPLAY=:987", "DISPLAY=:987"},
                          Case{"-u DISPLAY", "DISPLAY and WAYLAND_DISPLAY are unset"}}) {
        const std::string command = std::string("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") +
                                    c.Environment + " " + TRAVESI_BINARY +
                                    " --frontend=window --keys=x 2>" + (dir / "err").string();
        const int status = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << c.Environment;
        const std::string err = ReadText(dir / "err");
        EXPECT_TRUE(err.starts_with("travesi: cannot open a window")) << err;
        EXPECT_NE(err.find(c.Reason), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

} // namespace
