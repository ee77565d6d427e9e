#!/usr/bin/env bash
# Times whole processes side by side, RUNS rounds each: travesi-conic --json, a travesi-conic
# PNG figure, and the same figure drawn by conic_contour.py (python3 + matplotlib's contour)
# on the same window and size. Prints the minimum and the median of each, per conic.
# Usage: bench/conic-vs-matplotlib.sh [RUNS] [TRAVESI-CONIC]   (defaults: 20,
#        build/travesi-conic); PYTHON=... for another python. Needs python3-matplotlib, which
#        build.sh leaves out: only this comparison uses it.
set -euo pipefail
export LC_ALL=C # a decimal point in EPOCHREALTIME

here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-20}
tool=${2:-$here/../build/travesi-conic}
# Debian's own, which python3-matplotlib installs into (not whatever python3 PATH finds first).
python=${PYTHON:-/usr/bin/python3}

[[ -x $tool ]] || { echo "conic-vs-matplotlib: no tool at $tool" >&2; exit 2; }
"$python" -c 'import matplotlib' 2>/dev/null ||
    { echo "conic-vs-matplotlib: python3-matplotlib is missing" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/travesi-conic-bench-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

micros() { local t=$EPOCHREALTIME; echo $((10#${t/./})); }
ms() { printf '%d.%02d ms' $(($1 / 1000)) $(($1 % 1000 / 10)); }

# Runs a command once and prints its wall time in microseconds; a failed run ends the script.
timed() {
    local start status=0
    start=$(micros)
    "$@" >/dev/null || status=$?
    if ((status != 0)); then
        echo "conic-vs-matplotlib: failed with exit code $status: $*" >&2
        exit 1
    fi
    echo $(($(micros) - start))
}

# min and median of the numbers on standard input
summary() {
    sort -n | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2)
        print v[1], m }'
}

conics=(
    "rotated-ellipse|1 2 3 -4 0 -4|-5 12 -9 8"
    "hyperbola|1 2 0 3 4 0|-6 2 -4 5"
    "parabola|1 2 1 3 4 0|-10 4 -4 10"
)
size=800
for entry in "${conics[@]}"; do
    IFS='|' read -r name terms window <<<"$entry"
    read -r xmin xmax ymin ymax <<<"$window"
    # shellcheck disable=SC2086
    set -- $terms
    : >"$scratch/json" && : >"$scratch/png" && : >"$scratch/mpl"
    for ((run = 1; run <= runs; run++)); do
        timed "$tool" --json "$@" >>"$scratch/json"
        timed "$tool" "--figure=$scratch/c.png" "--window=$xmin,$xmax,$ymin,$ymax" \
            "--size=${size}x$size" "$@" >>"$scratch/png"
        timed "$python" "$here/conic_contour.py" "$@" "$xmin" "$xmax" "$ymin" "$ymax" \
            "$size" "$size" "$scratch/m.png" >>"$scratch/mpl"
    done
    read -r jsonMin jsonMedian < <(summary <"$scratch/json")
    read -r pngMin pngMedian < <(summary <"$scratch/png")
    read -r mplMin mplMedian < <(summary <"$scratch/mpl")
    printf '%-16s json min %s median %s | png min %s median %s | matplotlib min %s median %s | ' \
        "$name" "$(ms "$jsonMin")" "$(ms "$jsonMedian")" "$(ms "$pngMin")" "$(ms "$pngMedian")" \
        "$(ms "$mplMin")" "$(ms "$mplMedian")"
    echo "matplotlib / png: min $((mplMin / pngMin))x, median $((mplMedian / pngMedian))x"
done
echo "($runs rounds, ${size}x$size, $(nproc) cores)"
