#!/usr/bin/env bash
# Times whole processes side by side, RUNS rounds each: travesi-conic --json, travesi-conic
# --json --steps (the exact values and the working), a BASELINE travesi-conic --json if given
# (e.g. one built before the exact arithmetic), and conic_exact.py, which finds the same exact
# foci and eccentricity with sympy. Prints the minimum and the median of each, per conic.
# Usage: bench/conic-steps-vs-sympy.sh [RUNS] [TRAVESI-CONIC] [BASELINE]   (defaults: 20,
#        build/travesi-conic, none); PYTHON=... for another python. Needs python3-sympy,
#        which build.sh leaves out: only this comparison uses it.
set -euo pipefail
export LC_ALL=C # a decimal point in EPOCHREALTIME

here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-20}
tool=${2:-$here/../build/travesi-conic}
baseline=${3:-}
python=${PYTHON:-/usr/bin/python3}

[[ -x $tool ]] || { echo "conic-steps-vs-sympy: no tool at $tool" >&2; exit 2; }
[[ -z $baseline || -x $baseline ]] || { echo "conic-steps-vs-sympy: no tool at $baseline" >&2; exit 2; }
"$python" -c 'import sympy' 2>/dev/null ||
    { echo "conic-steps-vs-sympy: python3-sympy is missing" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/travesi-steps-bench-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

micros() { local t=$EPOCHREALTIME; echo $((10#${t/./})); }
ms() { printf '%d.%02d ms' $(($1 / 1000)) $(($1 % 1000 / 10)); }

timed() {
    local start
    start=$(micros)
    "$@" >/dev/null
    echo $(($(micros) - start))
}

summary() {
    sort -n | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2)
        print v[1], m }'
}

# One decimal of a ratio of two times.
ratio() { printf '%d.%d' $(($1 / $2)) $(($1 * 10 / $2 % 10)); }

conics=(
    "hand-example|5 4 8 -32 -56 80"
    "rotated-ellipse|5 4 5 0 0 -9"
    "hyperbola|1 0 -4 2 0 -8"
)
for entry in "${conics[@]}"; do
    IFS='|' read -r name terms <<<"$entry"
    # shellcheck disable=SC2086
    set -- $terms
    : >"$scratch/json" && : >"$scratch/steps" && : >"$scratch/base" && : >"$scratch/sympy"
    for ((run = 1; run <= runs; run++)); do
        timed "$tool" --json "$@" >>"$scratch/json"
        timed "$tool" --json --steps "$@" >>"$scratch/steps"
        if [[ -n $baseline ]]; then
            timed "$baseline" --json "$@" >>"$scratch/base"
        fi
        timed "$python" "$here/conic_exact.py" "$@" >>"$scratch/sympy"
    done
    read -r jsonMin jsonMedian < <(summary <"$scratch/json")
    read -r stepsMin stepsMedian < <(summary <"$scratch/steps")
    read -r sympyMin sympyMedian < <(summary <"$scratch/sympy")
    printf '%-16s json min %s median %s | json+steps min %s median %s | sympy min %s median %s' \
        "$name" "$(ms "$jsonMin")" "$(ms "$jsonMedian")" "$(ms "$stepsMin")" \
        "$(ms "$stepsMedian")" "$(ms "$sympyMin")" "$(ms "$sympyMedian")"
    if [[ -n $baseline ]]; then
        read -r baseMin baseMedian < <(summary <"$scratch/base")
        printf ' | baseline json min %s median %s | json+steps / baseline: median %sx' \
            "$(ms "$baseMin")" "$(ms "$baseMedian")" "$(ratio "$stepsMedian" "$baseMedian")"
    fi
    echo " | sympy / json+steps: median $(ratio "$sympyMedian" "$stepsMedian")x"
done
echo "($runs rounds, $(nproc) cores)"
