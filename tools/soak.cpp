// Monkey soak: random key scripts through the real program on every adapter, each run
// checked for crashes, hangs, sanitizer reports, stray writes and undecodable pictures.

#include "soak/ChildProcess.h"
#include "soak/RunVerdict.h"
#include "soak/ScriptGenerator.h"
#include "soak/Shrinker.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view USAGE =
    "usage: travesi-soak [--sessions N] [--keys N] [--seed N] [--jobs N] [--timeout SECONDS]\n"
    "                    [--adapters LIST] [--edition demo|full] [--binary PATH]\n"
    "                    [--pic2png PATH] [--script N]\n"
    "  Runs --sessions sessions (1000) of --keys random keys (500) through the headless\n"
    "  program, each script on every adapter of LIST in turn (default all: cga,mcga,ega,ega64,\n"
    "  egamono,herc,vga,pc3270,none), --jobs at a time (one per core), each within --timeout\n"
    "  (30), in the program's --edition (demo). Every other script runs beside a second\n"
    "  program that shares its drives. A failing session prints its seed and the shortest\n"
    "  key script that still fails; the exit code is then 1. --script N prints session N's\n"
    "  (first program's) script.";

// A long soak says now and then how far it has come.
constexpr int PROGRESS_EVERY = 1000;

// The order matters: a session takes its adapter by its number modulo the length of the list, so a
// reordered default list gives old session numbers other adapters. AdapterList also accepts only
// these names.
const std::vector<std::string> ALL_ADAPTERS{"cga",  "mcga", "ega",    "ega64", "egamono",
                                            "herc", "vga",  "pc3270", "none"};

// What a session folder holds besides what the programs write into their drives and dumps:
// the drives, and each program's current folder, dump folder and key file, the first
// program's unnumbered.
const std::set<std::string> SESSION_ENTRIES{"cwd",  "drive", "ddrive", "dumps",
                                            "keys", "cwd2",  "dumps2", "keys2"};

// The defaults are repeated in the USAGE text and have to be changed there as well. ParseSettings
// fills in the two program paths.
struct Settings {
    fs::path Binary;
    fs::path Pic2png;
    int Sessions = 1000;
    int Keys = 500;
    std::uint64_t Seed = 1;
    // hardware_concurrency may return 0 when the count is unknown, hence the lower limit of 1.
    int Jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::chrono::milliseconds Timeout{30000};
    std::vector<std::string> Adapters = ALL_ADAPTERS;
    std::string Edition = "demo";
    std::optional<int> ShowSession; // print this session's script instead of running
};

// Thrown while the arguments are read and caught in main, which adds the usage text. It is not
// derived from std::exception, so main's two handlers stay apart.
struct UsageError {
    std::string Reason;
};

// The whole text has to be a number that fits the type and is not negative. For "12x" from_chars
// succeeds but stops before the x, which is why `end` is compared as well.
template <typename Number> Number ParsedNumber(const std::string& option, const std::string& text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        value < Number{}) {
        throw UsageError{option + " wants a number, not \"" + text + "\""};
    }
    return value;
}

// Names are kept in the order given, and a repeated name is kept too, so its adapter simply gets
// more sessions. An empty name between two commas is refused as unknown.
std::vector<std::string> AdapterList(const std::string& text) {
    std::vector<std::string> adapters;
    std::stringstream in(text);
    for (std::string name; std::getline(in, name, ',');) {
        if (std::find(ALL_ADAPTERS.begin(), ALL_ADAPTERS.end(), name) == ALL_ADAPTERS.end()) {
            throw UsageError{"no adapter named \"" + name + "\""};
        }
        adapters.push_back(name);
    }
    if (adapters.empty()) {
        throw UsageError{"--adapters names none"};
    }
    return adapters;
}

Settings ParseSettings(const std::vector<std::string>& args) {
    // The other programs are looked for beside this executable, whatever the current folder is.
    // The link under /proc exists on Linux.
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    Settings settings;
    settings.Binary = here / "travesi";
    settings.Pic2png = here / "travesi-pic2png";
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::string value;
        // Accepts both "--keys=5" and "--keys 5". The split is at the first equals sign, so a
        // value such as a path may contain more of them.
        if (const std::size_t equals = option.find('='); equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.resize(equals);
        } else if (option != "--help") {
            if (i + 1 == args.size()) {
                throw UsageError{option + " wants a value"};
            }
            value = args[++i];
        }
        if (option == "--help") {
            std::cout << USAGE << "\n";
            std::exit(0);
        } else if (option == "--binary") {
            settings.Binary = value;
        } else if (option == "--pic2png") {
            settings.Pic2png = value;
        } else if (option == "--sessions") {
            settings.Sessions = ParsedNumber<int>(option, value);
        } else if (option == "--keys") {
            settings.Keys = ParsedNumber<int>(option, value);
        } else if (option == "--seed") {
            settings.Seed = ParsedNumber<std::uint64_t>(option, value);
        } else if (option == "--jobs") {
            // With 0 jobs no worker would start and the soak would pass without running a session.
            settings.Jobs = std::max(1, ParsedNumber<int>(option, value));
        } else if (option == "--timeout") {
            // Read as a floating-point number so that fractions work: 0.5 becomes 500 ms.
            settings.Timeout = std::chrono::milliseconds(
                static_cast<long>(ParsedNumber<double>(option, value) * 1000.0));
        } else if (option == "--script") {
            settings.ShowSession = ParsedNumber<int>(option, value);
        } else if (option == "--adapters") {
            settings.Adapters = AdapterList(value);
        } else if (option == "--edition") {
            if (value != "demo" && value != "full") {
                throw UsageError{"--edition is demo or full, not \"" + value + "\""};
            }
            settings.Edition = value;
        } else {
            throw UsageError{"unknown option " + option};
        }
    }
    // Found out here, a missing program is one usage error; later it would disturb the sessions.
    // The test applies to --script as well, although that runs neither program.
    for (const fs::path& program : {settings.Binary, settings.Pic2png}) {
        if (access(program.c_str(), X_OK) != 0) {
            throw UsageError{"cannot run " + program.string()};
        }
    }
    return settings;
}

// Each script's own seed, so that a session can be made again without those before it.
std::uint64_t ScriptSeed(std::uint64_t seed, std::uint64_t script) {
    // The SplitMix64 mixing steps, which turn neighbouring script numbers into seeds that look
    // unrelated. Unsigned arithmetic wraps by definition, so the result is the same on all
    // platforms. Changing a constant gives all session numbers new scripts.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (script + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A file that cannot be opened gives an empty text, so in Strays a deleted key file differs from
// its script and is reported as changed.
std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The place of program n's own entry of a session folder.
std::string OwnEntry(const char* name, std::size_t program) {
    // Program 0 gets "cwd", program 1 gets "cwd2". The names have to agree with SESSION_ENTRIES,
    // or Strays would report the session's own folders.
    return program == 0 ? name : name + std::to_string(program + 1);
}

// Whatever the session made beside the places it may write, named from the session folder.
std::vector<std::string> Strays(const fs::path& folder, const std::vector<std::string>& scripts) {
    std::vector<std::string> strays;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!SESSION_ENTRIES.contains(name)) {
            strays.push_back(name);
        }
    }
    for (std::size_t n = 0; n < scripts.size(); ++n) {
        const std::string cwd = OwnEntry("cwd", n), keys = OwnEntry("keys", n);
        // A program's current folder starts out empty and should stay so; whatever lies in it
        // afterwards was written without going through a drive or the dump folder.
        for (const auto& entry : fs::directory_iterator(folder / cwd)) {
            strays.push_back(cwd + "/" + entry.path().filename().string());
        }
        if (FileText(folder / keys) != scripts[n]) {
            strays.push_back(keys + " (changed)");
        }
    }
    return strays;
}

struct SessionReport {
    // Empty when the session passed; otherwise the first fault found among its programs.
    std::optional<std::string> Fault;
    int Pictures = 0;
    int ExitCode = 0;
    int Exhausted = 0;  // programs that used up their keys
    double Seconds = 0; // the program's run alone, to set against the time limit
};

// Runs the scripts at once, one program each, all sharing the session's drives.
SessionReport RunSession(const Settings& settings, const fs::path& folder,
                         const std::string& adapter, const std::vector<ScriptTokens>& programs) {
    // Starts from nothing, so the same folder can serve one run after another, as it does while a
    // script is being shortened.
    fs::remove_all(folder);
    fs::create_directories(folder / "drive");
    fs::create_directories(folder / "ddrive");
    std::vector<std::string> scripts;
    for (std::size_t n = 0; n < programs.size(); ++n) {
        fs::create_directories(folder / OwnEntry("cwd", n));
        fs::create_directories(folder / OwnEntry("dumps", n));
        scripts.push_back(ScriptText(programs[n]));
        // The unnamed stream is closed at the end of this statement, so the key file is complete
        // before a program starts to read it.
        std::ofstream(folder / OwnEntry("keys", n), std::ios::binary) << scripts.back();
    }

    const auto start = std::chrono::steady_clock::now();
    // Given its full size before the threads start. Each thread writes only its own element, so no
    // lock is needed and nothing moves while they run.
    std::vector<ChildResult> runs(programs.size());
    std::vector<std::thread> running;
    for (std::size_t n = 0; n < programs.size(); ++n) {
        // n is captured by value because the loop goes on changing it; the rest is captured by
        // reference and outlives the threads, which are joined below.
        running.emplace_back([&, n] {
            runs[n] = RunChild(settings.Binary,
                               {"--frontend=headless", "--adapter=" + adapter,
                                "--edition=" + settings.Edition,
                                "--keys-file=" + (folder / OwnEntry("keys", n)).string(),
                                "--dump-dir=" + (folder / OwnEntry("dumps", n)).string(),
                                "--drive=C:" + (folder / "drive").string(),
                                "--drive=D:" + (folder / "ddrive").string()},
                               folder / OwnEntry("cwd", n), settings.Timeout);
        });
    }
    for (std::thread& program : running) {
        program.join();
    }
    SessionReport report;
    // Taken before the pictures are decoded. With two programs this is the time until the slower
    // one has ended.
    report.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Has to come before the decoding below, which puts picture.png into the session folder and
    // would itself be reported as a stray.
    const std::vector<std::string> strays = Strays(folder, scripts);
    std::vector<std::string> undecoded;
    for (const char* drive : {"drive", "ddrive"}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder / drive)) {
            if (!entry.is_regular_file() || !IsPictureName(entry.path().filename().string())) {
                continue;
            }
            ++report.Pictures;
            // Each view overwrites the same PNG, which lies outside the two drives and so does not
            // turn up in the folders being walked.
            const ChildResult view = RunChild(
                settings.Pic2png, {entry.path().string(), (folder / "picture.png").string()},
                folder, settings.Timeout);
            if (view.TimedOut || view.Signal || view.ExitCode != 0) {
                // Keeps only the first line of the message; without a line break find returns npos
                // and substr takes it all.
                undecoded.push_back(fs::relative(entry.path(), folder).string() + " (" +
                                    view.Stderr.substr(0, view.Stderr.find('\n')) + ")");
            }
        }
    }
    for (const ChildResult& run : runs) {
        report.ExitCode = std::max(report.ExitCode, run.ExitCode);
        report.Exhausted += run.ExitCode == 3 ? 1 : 0;
        const SessionOutcome outcome{.TimedOut = run.TimedOut,
                                     .Signal = run.Signal,
                                     .ExitCode = run.ExitCode,
                                     .Stderr = run.Stderr,
                                     .NoAdapter = adapter == "none",
                                     .Strays = strays,
                                     .Undecoded = undecoded};
        // The first program with a fault decides the report. Strays and undecoded pictures go into
        // each program's outcome, because the drives are shared.
        if (!report.Fault) {
            report.Fault = FaultOf(outcome);
        }
    }
    return report;
}

// Tokens holds the first program's script only, even when the session ran two; that script is the
// one shortened later.
struct Failure {
    int Session = 0;
    std::string Adapter;
    ScriptTokens Tokens;
    std::string Fault;
};

// The names in a folder. Only names: the soak's own output may well go to a file there.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// All adapters of the list get the same script before the next one begins. With nine adapters,
// sessions 0 to 8 run script 0 and session 13 runs script 1 on the fifth adapter.
ScriptTokens SessionScript(const Settings& settings, int session) {
    const auto script = static_cast<std::uint64_t>(session) / settings.Adapters.size();
    return GenerateScript(ScriptSeed(settings.Seed, script), settings.Keys);
}

// Every other script runs beside a second program of its own that shares its drives, as
// in a classroom's shared folder.
std::vector<ScriptTokens> SessionPrograms(const Settings& settings, int session) {
    const auto script = static_cast<std::uint64_t>(session) / settings.Adapters.size();
    std::vector<ScriptTokens> programs{SessionScript(settings, session)};
    // The choice goes by script and not by session, so a script has a partner on all adapters or
    // on none. The partner's seed is derived from the complement of the main seed, which gives it
    // a series of its own.
    if (script % 2 == 1) {
        programs.push_back(GenerateScript(ScriptSeed(~settings.Seed, script), settings.Keys));
    }
    return programs;
}

// Runs the sessions on worker threads, then looks for files in wrong places, reports, and shortens
// the script of the first failure. Returns 0 when all passed, 1 when something failed, and 2 when
// the soak itself could not go on.
int Soak(const Settings& settings) {
    if (settings.ShowSession) {
        std::cout << ScriptText(SessionScript(settings, *settings.ShowSession)) << "\n";
        return 0;
    }
    const auto start = std::chrono::steady_clock::now();
    const fs::path here = fs::current_path();
    // Compared again at the end, so nothing else should add or remove files in the current folder
    // during a soak.
    const auto hereBefore = Names(here);
    // mkdtemp replaces the X's in place, so the string has to be writable and afterwards holds the
    // real folder name.
    std::string rootPattern = (fs::temp_directory_path() / "travesi-soak-XXXXXX").string();
    if (mkdtemp(rootPattern.data()) == nullptr) {
        std::cerr << "travesi-soak: cannot make a folder under " << fs::temp_directory_path()
                  << "\n";
        return 2;
    }
    const fs::path root = rootPattern;
    const auto adapterCount = static_cast<int>(settings.Adapters.size());

    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::atomic<long> keys{0};
    std::atomic<int> pictures{0};
    std::atomic<int> exhausted{0};
    std::atomic<int> shared{0};
    std::atomic<int> done{0};
    // Guards failures, soakError and slowest while the workers run, and keeps progress lines from
    // mixing. The plain counters are atomic instead.
    std::mutex failuresLock;
    std::vector<Failure> failures;
    std::string soakError;
    double slowest = 0;
    std::vector<std::thread> workers;
    for (int job = 0; job < settings.Jobs; ++job) {
        workers.emplace_back([&] {
            // Workers draw session numbers from one shared counter, so a slow session holds up
            // only its own worker. `stop` is looked at between sessions; those already running
            // finish and may add further failures.
            for (int session = next++; session < settings.Sessions && !stop; session = next++) {
                const std::string& adapter = settings.Adapters[session % adapterCount];
                const std::vector<ScriptTokens> programs = SessionPrograms(settings, session);
                // A copy, because programs is const and the tokens are moved into the failure
                // below.
                ScriptTokens tokens = programs.front();
                const fs::path folder = root / ("s" + std::to_string(session));
                SessionReport report;
                try {
                    report = RunSession(settings, folder, adapter, programs);
                } catch (const std::exception& error) {
                    // The soak itself could not go on (no process or folder to be had).
                    std::lock_guard lock(failuresLock);
                    // An exception that left the thread would end the whole process, so it is
                    // noted here and reported after the joins.
                    soakError = error.what();
                    stop = true;
                    break;
                }
                for (const ScriptTokens& program : programs) {
                    keys += KeysIn(program);
                }
                shared += programs.size() > 1 ? 1 : 0;
                pictures += report.Pictures;
                exhausted += report.Exhausted;
                {
                    std::lock_guard lock(failuresLock);
                    slowest = std::max(slowest, report.Seconds);
                }
                // A failed session keeps its folder for inspection, while a passed one is deleted
                // at once, so that a long soak does not fill the disk.
                if (report.Fault) {
                    std::lock_guard lock(failuresLock);
                    failures.push_back({session, adapter, std::move(tokens), *report.Fault});
                    stop = true;
                } else {
                    fs::remove_all(folder);
                }
                // The value comes from the increment itself, so exactly one worker sees each
                // multiple of PROGRESS_EVERY, however the threads interleave.
                if (const int finished = ++done; finished % PROGRESS_EVERY == 0 && !stop) {
                    std::lock_guard lock(failuresLock);
                    std::cerr << "travesi-soak: " << finished << " sessions passed so far\n";
                }
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    if (!soakError.empty()) {
        std::cerr << "travesi-soak: " << soakError << " (its folder: " << root.string() << ")\n";
        return 2;
    }
    // Passed sessions have removed their folders, so only those of the failures should be left
    // here. Anything else was written by a program that got out of its session folder.
    std::vector<std::string> rootStrays;
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        const bool failed = std::any_of(failures.begin(), failures.end(), [&](const Failure& f) {
            return name == "s" + std::to_string(f.Session);
        });
        if (!failed) {
            rootStrays.push_back(name);
        }
    }
    if (hereBefore != Names(here)) {
        rootStrays.push_back("(in the current folder " + here.string() + ")");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The command printed for a failure has to repeat the list, because its length maps sessions
    // to scripts: session 13 is script 1 with nine adapters but script 6 with two.
    std::string adapterList;
    for (const std::string& adapter : settings.Adapters) {
        adapterList += (adapterList.empty() ? "" : ",") + adapter;
    }
    // Workers finish in no fixed order; sorting makes the lowest failing session the one that is
    // shortened.
    std::sort(failures.begin(), failures.end(),
              [](const Failure& a, const Failure& b) { return a.Session < b.Session; });
    for (const Failure& failure : failures) {
        std::cout << "travesi-soak: session " << failure.Session << " (seed " << settings.Seed
                  << ", --keys " << settings.Keys << ", adapter " << failure.Adapter << ", edition "
                  << settings.Edition << ") fails: " << failure.Fault << "\n"
                  << "travesi-soak: its script: travesi-soak --seed " << settings.Seed << " --keys "
                  << settings.Keys << " --adapters " << adapterList << " --script "
                  << failure.Session << "\n";
    }
    for (const std::string& stray : rootStrays) {
        std::cout << "travesi-soak: written beside the sessions: " << stray << "\n";
    }
    if (!failures.empty()) {
        const Failure& first = failures.front();
        const fs::path trial = root / "shrink";
        int trials = 0;
        // A shorter script counts only if it fails with the same kind of fault, so the search does
        // not drift to a different problem. The trials run the first program alone; a fault that
        // needed the second one may therefore not appear.
        const ScriptTokens shortest = ShrinkScript(first.Tokens, [&](const ScriptTokens& tokens) {
            ++trials;
            const auto fault = RunSession(settings, trial, first.Adapter, {tokens}).Fault;
            return fault && FaultKind(*fault) == FaultKind(first.Fault);
        });
        // The shortest script's own run is left in place to look at.
        const fs::path kept = root / "shortest";
        // Run once more because the trial folder is overwritten by each attempt and may hold a
        // later one that passed. Without a fault here the report says "(passes alone)".
        const auto fault = RunSession(settings, kept, first.Adapter, {shortest}).Fault;
        fs::remove_all(trial);
        std::cout << "travesi-soak: shortest failing script (" << KeysIn(shortest) << " keys, "
                  << trials << " trials, adapter " << first.Adapter
                  << "): " << fault.value_or("(passes alone)") << "\n"
                  << ScriptText(shortest) << "\n"
                  << "travesi-soak: its run is kept in " << kept.string() << "\n";
    } else if (rootStrays.empty()) {
        // Reached only when nothing failed and nothing was written astray; otherwise the root
        // folder stays for a closer look.
        fs::remove_all(root);
    }
    // Misplaced files count as failures, so they alone are enough for exit code 1.
    const std::size_t failureCount = failures.size() + rootStrays.size();
    std::cout << "travesi-soak: " << done << " sessions (" << shared
              << " of two programs sharing the drives), " << keys << " keys, " << failureCount
              << " failures, " << std::fixed << std::setprecision(1) << seconds << " s wall (seed "
              << settings.Seed << ", " << settings.Jobs << " jobs, " << exhausted
              << " programs used up their keys, " << pictures << " pictures checked, slowest run "
              << std::setprecision(2) << slowest << " s)\n";
    return failureCount == 0 ? 0 : 1;
}

} // namespace

// Both handlers return 2, which keeps 1 for sessions that failed. Only a usage error prints the
// usage text.
int main(int argc, char** argv) {
    try {
        return Soak(ParseSettings(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const UsageError& error) {
        std::cerr << "travesi-soak: " << error.Reason << "\n" << USAGE << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "travesi-soak: " << error.what() << "\n";
        return 2;
    }
}
