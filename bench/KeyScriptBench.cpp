// What a long key script costs: parse time per key, and the heap its parsed form keeps.

#include "hosts/common/ScriptKeys.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <string>

namespace {

// A script of typed characters with a named key now and then, as a key file holds.
std::string LongScript(std::size_t keys) {
    std::string script;
    script.reserve(keys + keys / 4);
    for (std::size_t i = 0; i < keys; ++i) {
        script += i % 16 == 15 ? "<Enter>" : "x";
    }
    return script;
}

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// items/s is keys parsed per second; heap_bytes_per_key what the parsed script holds.
void BM_ParseLongScript(benchmark::State& state) {
    const auto keys = static_cast<std::size_t>(state.range(0));
    const std::string script = LongScript(keys);
    double bytesPerKey = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        ParsedScript parsed = ParseKeyScript(script);
        bytesPerKey = static_cast<double>(HeapInUse() - before) / static_cast<double>(keys);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys));
    state.counters["heap_bytes_per_key"] = bytesPerKey;
}
BENCHMARK(BM_ParseLongScript)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

} // namespace
