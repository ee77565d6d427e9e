#!/usr/bin/env bash
# Whole-process start-up figures, RUNS runs of each, interleaved so that all three see the same
# machine: `travesi --version`, a program that only prints through libstdc++ (the floor any
# C++ program pays), and a headless figure (start, draw the start-up hyperbola, write its PNG).
# Prints the median and the fastest wall time of each.
# Usage: bench/start-figures.sh [RUNS] [TRAVESI]   (defaults: 200, build/travesi)
set -euo pipefail
export LC_ALL=C # a decimal point in EPOCHREALTIME

here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-200}
travesi=${2:-$here/../build/travesi}
[[ -x $travesi ]] || { echo "start-figures: no program at $travesi" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/travesi-start-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

printf '#include <iostream>\nint main() { std::cout << "floor 1\\n"; }\n' >"$scratch/floor.cpp"
c++ -O2 -o "$scratch/floor" "$scratch/floor.cpp"

micros() { local t=$EPOCHREALTIME; echo $((10#${t/./})); }
figure_keys='x<Enter><Enter>s 2<Enter><Enter><Enter>s<dump:figure>16'

declare -A times
timed() { # NAME COMMAND...
    local name=$1 start
    shift
    start=$(micros)
    "$@" >/dev/null
    times[$name]+="$(($(micros) - start)) "
}

for ((run = 1; run <= runs; run++)); do
    timed version "$travesi" --version
    timed floor "$scratch/floor"
    timed figure "$travesi" --frontend=headless --keys="$figure_keys" --drive="C:$scratch" \
        --dump-dir="$scratch"
done
[[ -s $scratch/figure.png ]] || { echo "start-figures: no figure was written" >&2; exit 1; }

for name in version floor figure; do
    read -r -a sorted <<<"$(tr ' ' '\n' <<<"${times[$name]}" | sed '/^$/d' | sort -n | tr '\n' ' ')"
    median=${sorted[$((${#sorted[@]} / 2))]}
    printf '%-8s median %6.2f ms   fastest %6.2f ms   (%d runs)\n' "$name" \
        "$(bc -l <<<"$median / 1000")" "$(bc -l <<<"${sorted[0]} / 1000")" "$runs"
done
