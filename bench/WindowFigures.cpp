// Whole-process figures of the window front end; run on a display, e.g. under
// `xvfb-run -a -s '-screen 0 1280x1024x24' bench/bench_WindowFigures`.
#include <X11/Xlib.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const std::string TO_MENU = "x<Enter><Enter>s ";

std::filesystem::path TravesiBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "travesi";
}

std::filesystem::path FloorBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "floors" /
           "travesi_floor_window";
}

// One travesi in a window, driven by a key script to the screen that dumps as "ready"; or the
// window floor, which creates the same file after its one present.
class WindowRun {
public:
    explicit WindowRun(const std::string& keys) : WindowRun(keys, false) {}

    static WindowRun Floor() { return WindowRun("", true); }

    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;
    ~WindowRun() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::filesystem::remove_all(dir_);
    }

    // Seconds from the start until the ready screen was presented (its dump follows the frame);
    // negative when it never came.
    double WaitReady() const {
        const auto ready = dir_ / "ready.json";
        while (Clock::now() - started_ < std::chrono::seconds(30)) {
            if (std::filesystem::exists(ready)) {
                return std::chrono::duration<double>(Clock::now() - started_).count();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return -1;
    }

    // CPU seconds of all the process's threads so far.
    double CpuSeconds() const {
        double total = 0;
        for (const auto& task :
             std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task")) {
            std::ifstream in(task.path() / "schedstat");
            double onCpuNs = 0;
            in >> onCpuNs;
            total += onCpuNs / 1e9;
        }
        return total;
    }

    // Peak resident memory in MiB.
    double PeakMiB() const { return StatusField("VmHWM:") / 1024; }

    // Threads of the process: the program's own and those that only wait for something.
    double Threads() const { return StatusField("Threads:"); }

    bool Started() const { return pid_ > 0; }

private:
    WindowRun(const std::string& keys, bool floor)
        : dir_(std::filesystem::temp_directory_path() /
               ("travesi-bench-" + std::to_string(getpid()) + "-" + std::to_string(count_++))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::vector<std::string> args{TravesiBinary().string(), "--frontend=window",
                                      "--keys=" + keys + "<dump:ready>",
                                      "--dump-dir=" + dir_.string(), "--drive=C:" + dir_.string()};
        if (floor) {
            args = {FloorBinary().string(), (dir_ / "ready.json").string()};
        }
        std::vector<char*> argv;
        for (auto& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        started_ = Clock::now();
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            pid_ = 0;
        }
    }

    // A number from /proc/PID/status; negative when it is not there.
    double StatusField(std::string_view name) const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with(name)) {
                std::istringstream fields(line.substr(name.size()));
                double value = 0;
                fields >> value;
                return value;
            }
        }
        return -1;
    }

    static inline int count_ = 0;
    std::filesystem::path dir_;
    Clock::time_point started_;
    pid_t pid_ = 0;
};

// A desktop's X server always has other clients. Alone on Xvfb, each measured window would
// leave the server with none as it ends, and the server would reset, compiling its keymap
// again while the next window starts: a connection held for the whole run keeps it as a
// desktop's.
class HeldDisplay {
public:
    HeldDisplay() : display_(XOpenDisplay(nullptr)) {}
    ~HeldDisplay() {
        if (display_) {
            XCloseDisplay(display_);
        }
    }
    HeldDisplay(const HeldDisplay&) = delete;
    HeldDisplay& operator=(const HeldDisplay&) = delete;

    bool Open() const { return display_ != nullptr; }

private:
    Display* display_;
};

bool HaveDisplay(benchmark::State& state) {
    static const HeldDisplay held;
    if (!held.Open()) {
        state.SkipWithError("no display: run under xvfb-run");
        return false;
    }
    return true;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    if (!HaveDisplay(state)) {
        return;
    }
    for (auto _ : state) {
        WindowRun run("");
        const double seconds = run.WaitReady();
        if (seconds < 0) {
            state.SkipWithError("the window never showed its first screen");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The start to the options menu against the window floor, started in turn so that both see
// the same machine; the ratio is taken pair by pair.
void BM_StartToMenuAgainstFloor(benchmark::State& state) {
    if (!HaveDisplay(state)) {
        return;
    }
    std::vector<double> program, floor, ratios;
    bool floorFirst = true;
    for (auto _ : state) {
        // Each goes first in every other pair: the X server may still be closing the one before.
        double floorSeconds = floorFirst ? WindowRun::Floor().WaitReady() : 0;
        const double seconds = WindowRun(TO_MENU).WaitReady();
        if (!floorFirst) {
            floorSeconds = WindowRun::Floor().WaitReady();
        }
        floorFirst = !floorFirst;
        if (seconds < 0 || floorSeconds < 0) {
            state.SkipWithError("a window never showed its screen");
            return;
        }
        state.SetIterationTime(seconds);
        program.push_back(seconds * 1e3);
        floor.push_back(floorSeconds * 1e3);
        ratios.push_back(seconds / floorSeconds);
    }
    state.counters["program_ms"] = Median(program);
    state.counters["floor_ms"] = Median(floor);
    state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_StartToMenuAgainstFloor)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// Idle CPU over 10 s at a screen: the options menu (cursor hidden) or the coefficient entry
// (cursor blinking). Also the peak memory after drawing the start conic.
void IdleAt(benchmark::State& state, const std::string& keys) {
    if (!HaveDisplay(state)) {
        return;
    }
    for (auto _ : state) {
        WindowRun run(keys);
        if (run.WaitReady() < 0) {
            state.SkipWithError("the window never reached the screen");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double before = run.CpuSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        state.counters["cpu_s_per_10s"] = run.CpuSeconds() - before;
        state.counters["peak_MiB"] = run.PeakMiB();
        state.counters["threads"] = run.Threads();
    }
}

void BM_IdleAtOptionsMenu(benchmark::State& state) {
    IdleAt(state, TO_MENU);
}
BENCHMARK(BM_IdleAtOptionsMenu)->Iterations(1)->Unit(benchmark::kSecond);

void BM_IdleAtCoefficientEntry(benchmark::State& state) {
    IdleAt(state, "x");
}
BENCHMARK(BM_IdleAtCoefficientEntry)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PeakMemoryAfterDrawing(benchmark::State& state) {
    if (!HaveDisplay(state)) {
        return;
    }
    for (auto _ : state) {
        WindowRun run(TO_MENU + "2<Enter><Enter><Enter>s45");
        if (run.WaitReady() < 0) {
            state.SkipWithError("the window never reached the drawing");
            return;
        }
        state.counters["peak_MiB"] = run.PeakMiB();
    }
}
BENCHMARK(BM_PeakMemoryAfterDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
