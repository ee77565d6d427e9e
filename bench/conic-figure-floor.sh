#!/usr/bin/env bash
# Times travesi-conic's PNG figure against the floor (a minimal cairo program writing a PNG of
# the same size with one text), the two run in turn RUNS times each as its own process, and
# a worksheet of 20 exercises. Prints the mean and median wall time of each and the ratio of
# the medians. Usage: bench/conic-figure-floor.sh [RUNS] [BUILD]   (defaults: 100, build)
set -euo pipefail
export LC_ALL=C # a decimal point in EPOCHREALTIME

here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-100}
build=${2:-$here/../build}
tool=$build/travesi-conic
floor=$build/bench/floors/bench_figure_floor
for program in "$tool" "$floor"; do
    [[ -x $program ]] || { echo "conic-figure-floor: no program at $program" >&2; exit 2; }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/travesi-floor-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

micros() { local t=$EPOCHREALTIME; echo $((10#${t/./})); }
ms() { printf '%d.%02d ms' $(($1 / 1000)) $(($1 % 1000 / 10)); }

# The wall time of one run of the command, in microseconds, into the named array.
timed() {
    local -n times=$1
    shift
    local start
    start=$(micros)
    "$@" >/dev/null
    times+=($(($(micros) - start)))
}

summary() {
    local -n times=$1
    local total=0 time
    for time in "${times[@]}"; do total=$((total + time)); done
    local median
    median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((${#times[@]} + 1) / 2))p")
    printf '%-28s mean %10s  median %10s\n' "$2" "$(ms $((total / ${#times[@]})))" "$(ms "$median")"
    echo "$median" >"$scratch/median-$1"
}

floorTimes=() plainTimes=() labelledTimes=()
for ((run = 1; run <= runs; run++)); do
    timed floorTimes "$floor" "$scratch/floor.png" 800
    timed plainTimes "$tool" --figure="$scratch/plain.png" 1 0 4 0 0 -4
    timed labelledTimes "$tool" --figure="$scratch/labelled.png" \
        --show=axes,foci,directrices,vertices,centre,grid 1 0 4 0 0 -4
done
summary floorTimes "floor (cairo, toy font)"
summary plainTimes "travesi-conic --figure"
summary labelledTimes "travesi-conic, labelled"
floorMedian=$(cat "$scratch/median-floorTimes")
for name in plainTimes labelledTimes; do
    median=$(cat "$scratch/median-$name")
    printf 'ratio to the floor (%s): %d.%02d\n' "$name" $((median / floorMedian)) \
        $((median * 100 / floorMedian % 100))
done

# Twenty exercises: the sample's five, four times over.
exercises=$scratch/twenty.txt
for ((copy = 0; copy < 4; copy++)); do
    grep -v '^titolo:' "$here/../tests/conic-tool/sample-worksheet.txt" >>"$exercises"
done
sheetTimes=()
for ((run = 1; run <= 20; run++)); do
    timed sheetTimes "$tool" --worksheet="$scratch/sheet.pdf" "$exercises"
done
summary sheetTimes "worksheet of 20 exercises"
