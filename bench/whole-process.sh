#!/usr/bin/env bash
# Runs the full session script in the headless front end RUNS times, each as its own process
# on an empty drive, and prints the wall time of each run and the largest max RSS.
# Usage: bench/whole-process.sh [RUNS] [TRAVESI]   (defaults: 20, build/travesi)
set -euo pipefail
export LC_ALL=C # a decimal point in EPOCHREALTIME

here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-20}
travesi=${2:-$here/../build/travesi}
keys=$here/FullSession.keys

[[ -x $travesi ]] || { echo "whole-process: no program at $travesi" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "whole-process: /usr/bin/time is missing (package time)" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/travesi-whole-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

micros() { local t=$EPOCHREALTIME; echo $((10#${t/./})); }
ms() { printf '%d.%d ms' $(($1 / 1000)) $(($1 % 1000 / 100)); }

total=0 fastest=0 slowest=0 largestRss=0
for ((run = 1; run <= runs; run++)); do
    drive=$scratch/drive
    rm -rf "$drive" && mkdir "$drive"
    start=$(micros)
    status=0
    /usr/bin/time -f '%M' -o "$scratch/rss" "$travesi" --frontend=headless \
        --keys-file="$keys" --drive="C:$drive" --dump-dir="$drive" || status=$?
    wall=$(($(micros) - start))
    if ((status != 0)); then
        echo "whole-process: run $run ended with exit code $status" >&2
        exit 1
    fi
    rss=$(tail -n 1 "$scratch/rss")
    printf 'run %3d: %10s  max RSS %6d KiB\n' "$run" "$(ms "$wall")" "$rss"
    total=$((total + wall))
    if ((run == 1 || wall < fastest)); then fastest=$wall; fi
    if ((wall > slowest)); then slowest=$wall; fi
    if ((rss > largestRss)); then largestRss=$rss; fi
done
echo "runs $runs: wall mean $(ms $((total / runs))), min $(ms "$fastest"), max $(ms "$slowest");" \
    "largest max RSS $largestRss KiB"
