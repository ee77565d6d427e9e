#!/usr/bin/env bash
# The whole VGA drawing against its floor, a plain C loop doing the same clear, frame and sweep:
# both benchmarks' repetitions interleaved at random so that both see the same machine, then
# the ratio of their medians.
# Usage: bench/drawing-vs-floor.sh [REPETITIONS] [BUILD]   (defaults: 20, build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repetitions=${1:-20}
bench=${2:-$here/../build}/bench/bench_PlotBench
[[ -x $bench ]] || { echo "drawing-vs-floor: no benchmark at $bench" >&2; exit 2; }

"$bench" --benchmark_filter='^BM_(WholeDrawingStartUpHyperbola|DrawingFloor)$' \
    --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.05 --benchmark_report_aggregates_only=true --benchmark_format=json |
    python3 -c '
import json, sys
runs = {r["run_name"]: r for r in json.load(sys.stdin)["benchmarks"]
        if r.get("aggregate_name") == "median"}
drawing, floor = (runs[n]["real_time"] for n in
                  ("BM_WholeDrawingStartUpHyperbola", "BM_DrawingFloor"))
print(f"drawing median {drawing:.1f} us, floor median {floor:.1f} us, ratio {drawing / floor:.2f}")
'
