// Whole sessions of the real program through the launcher and the headless host.
#include "app/ProgramFlow.h"
#include "hosts/common/ScriptKeys.h"
#include "hosts/launcher/LaunchOptions.h"
#include "hosts/launcher/Launcher.h"
#include "state/Program.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string TO_MENU = "x<Enter><Enter>s ";
const std::string NEIGHBOURHOOD = "2<Enter><Enter><Enter>s";

// One pass from the options menu back to it: both analyses, the review, the graphics options,
// a neighbourhood with its overlays, a rectangle, an ellipse, a retyped entry, the hyperbola.
const std::string SCREEN_CYCLE = "0 0m 1 42 42 43<Enter>" + NEIGHBOURHOOD + "45541" +
                                 "3<Enter><Enter><Enter><Enter>s1" + "52<Enter>0<Enter>s " +
                                 NEIGHBOURHOOD + "441" + "5zz<Enter>0<Enter>0<Enter>s ";

// A fresh folder that serves as drive C: and dump folder, gone with the benchmark.
class ScratchDrive {
public:
    ScratchDrive() {
        std::string pattern = (fs::temp_directory_path() / "travesi-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder from " + pattern);
        }
        path_ = pattern;
    }
    ~ScratchDrive() { fs::remove_all(path_); }
    ScratchDrive(const ScratchDrive&) = delete;
    ScratchDrive& operator=(const ScratchDrive&) = delete;

    const fs::path& Path() const { return path_; }
    void Empty() const {
        for (const auto& entry : fs::directory_iterator(path_)) {
            fs::remove_all(entry.path());
        }
    }

private:
    fs::path path_;
};

LaunchOptions Headless(const ScratchDrive& drive, int adapter) {
    LaunchOptions options;
    options.Frontend = "headless";
    options.Adapter = adapter;
    options.DumpDir = drive.Path();
    options.Drives = {{'C', drive.Path()}};
    return options;
}

int Run(const LaunchOptions& options) {
    return Launch(options, [](Machine& pc) {
        Program program(pc);
        RunProgram(program);
    });
}

// A session that does not end normally measures something else: stop the benchmark.
bool Ended(benchmark::State& state, int exitCode) {
    if (exitCode != 0) {
        state.SkipWithError(("exit code " + std::to_string(exitCode)).c_str());
    }
    return exitCode == 0;
}

void RunEach(benchmark::State& state, const LaunchOptions& options) {
    for (auto _ : state) {
        if (!Ended(state, Run(options))) {
            break;
        }
    }
}

// Credits, a typed conic, its analysis and matrix, CGA emulation, a drawing with both
// overlays, a typed and a default-named save, and the way out; each run on an empty drive.
void BM_FullSession(benchmark::State& state) {
    const ScratchDrive drive;
    LaunchOptions options = Headless(drive, 9);
    options.KeysFile = fs::path(TRAVESI_BENCH_DIR) / "FullSession.keys";
    for (auto _ : state) {
        if (!Ended(state, Run(options))) {
            break;
        }
        state.PauseTiming();
        drive.Empty();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FullSession)->Unit(benchmark::kMillisecond);

// What every session below spends before and after its own screens.
void BM_StartAndLeave(benchmark::State& state) {
    const ScratchDrive drive;
    LaunchOptions options = Headless(drive, 9);
    options.Keys = TO_MENU + "6";
    RunEach(state, options);
}
BENCHMARK(BM_StartAndLeave)->Unit(benchmark::kMillisecond);

// Keys through the host with the real program: items/s is keys per second.
void BM_KeyReplay(benchmark::State& state) {
    const ScratchDrive drive;
    LaunchOptions options = Headless(drive, 9);
    std::string keys = TO_MENU;
    for (int i = 0; i < state.range(0); ++i) {
        keys += SCREEN_CYCLE;
    }
    options.Keys = keys + "6";
    const ParsedScript parsed = ParseKeyScript(*options.Keys);
    const auto& events = std::get<KeyScript>(parsed);
    const auto keyCount = std::count_if(events.begin(), events.end(), [](const ScriptEvent& e) {
        return e.What == ScriptEvent::Kind::Key;
    });
    RunEach(state, options);
    state.SetItemsProcessed(state.iterations() * keyCount);
    state.counters["keys"] = static_cast<double>(keyCount);
}
BENCHMARK(BM_KeyReplay)->Arg(20)->Unit(benchmark::kMillisecond);

// Drawings of the start-up hyperbola one after the other, each from the options menu and back:
// items/s is drawings per second, which should not fall as the script grows.
void BM_DrawingsInOneScript(benchmark::State& state) {
    const ScratchDrive drive;
    LaunchOptions options = Headless(drive, 9);
    std::string keys = TO_MENU;
    for (int i = 0; i < state.range(0); ++i) {
        keys += NEIGHBOURHOOD + "1";
    }
    options.Keys = keys + "6";
    RunEach(state, options);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawingsInOneScript)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Start on the adapter, draw the start-up hyperbola in the adapter's highest mode, leave.
// A CGA starts in mode 1 and reaches its 640 x 200 mode through the resolution chooser.
void BM_DrawingOnAdapter(benchmark::State& state, const char* adapter) {
    const ScratchDrive drive;
    const int number = AdapterNumber(adapter).value();
    LaunchOptions options = Headless(drive, number);
    options.Keys = TO_MENU + (number == 1 ? "414" : "") + NEIGHBOURHOOD + "16";
    RunEach(state, options);
}
BENCHMARK_CAPTURE(BM_DrawingOnAdapter, cga, "cga")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawingOnAdapter, mcga, "mcga")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawingOnAdapter, ega, "ega")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawingOnAdapter, ega64, "ega64")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawingOnAdapter, egamono, "egamono")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawingOnAdapter, herc, "herc")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawingOnAdapter, vga, "vga")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawingOnAdapter, pc3270, "pc3270")->Unit(benchmark::kMillisecond);

} // namespace
