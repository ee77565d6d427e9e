#!/usr/bin/env bash
# Whole-process start-up figures, RUNS runs of each, interleaved so that all three see the same
# machine: `travesi --version`, a program that only prints through libstdc++ (the floor any
# C++ program pays), and a headless figure (start, draw the start-up hyperbola, write its PNG).
# Prints the median and the fastest wall time of each, and the median of the figure's ratio to
# the floor run just before it (the build's bench/floors/travesi_floor_hello). Where Debian's
# python3-matplotlib is installed, every tenth round also times the same hyperbola drawn by
# conic_contour.py at the same size and window, and the ratio of the medians is printed.
# Usage: bench/start-figures.sh [RUNS] [TRAVESI]   (defaults: 200, build/travesi);
#        PYTHON=... for another python.
set -euo pipefail
export LC_ALL=C # a decimal point in EPOCHREALTIME

here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-200}
travesi=${2:-$here/../build/travesi}
[[ -x $travesi ]] || { echo "start-figures: no program at $travesi" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/travesi-start-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

floor=$(dirname "$travesi")/bench/floors/travesi_floor_hello
[[ -x $floor ]] || { echo "start-figures: no floor at $floor (a build with tests)" >&2; exit 2; }

micros() { local t=$EPOCHREALTIME; echo $((10#${t/./})); }
ms() { printf '%d.%02d' $(($1 / 1000)) $(($1 % 1000 / 10)); }
# The start-up hyperbola x² + 2xy + 3x + 4y = 0, on VGA around (0, 0) with radius 5.
figure_keys='x<Enter><Enter>s 2<Enter><Enter><Enter>s<dump:figure>16'
contour_args=(1 2 0 3 4 0 -6.667 6.667 -5 5 640 480 "$scratch/contour.png")
python=${PYTHON:-/usr/bin/python3}
names=(version floor figure)
if "$python" -c 'import matplotlib' 2>/dev/null; then
    names+=(matplotlib)
fi

declare -A times
timed() { # NAME COMMAND...
    local name=$1 start status=0
    shift
    start=$(micros)
    "$@" >/dev/null || status=$?
    if ((status != 0)); then
        echo "start-figures: $name failed with exit code $status: $*" >&2
        exit 1
    fi
    times[$name]+="$(($(micros) - start)) "
}

for ((run = 1; run <= runs; run++)); do
    timed version "$travesi" --version
    timed floor "$floor"
    timed figure "$travesi" --frontend=headless --keys="$figure_keys" --drive="C:$scratch" \
        --dump-dir="$scratch"
    if [[ ${names[*]} == *matplotlib* ]] && ((run % 10 == 1)); then
        timed matplotlib "$python" "$here/conic_contour.py" "${contour_args[@]}"
    fi
done
[[ -s $scratch/figure.png ]] || { echo "start-figures: no figure was written" >&2; exit 1; }

declare -A medians
for name in "${names[@]}"; do
    read -r -a sorted <<<"$(tr ' ' '\n' <<<"${times[$name]}" | sed '/^$/d' | sort -n | tr '\n' ' ')"
    medians[$name]=${sorted[$((${#sorted[@]} / 2))]}
    printf '%-10s median %8s ms   fastest %8s ms   (%d runs)\n' "$name" \
        "$(ms "${medians[$name]}")" "$(ms "${sorted[0]}")" "${#sorted[@]}"
done
read -r -a floors <<<"${times[floor]}"
read -r -a figures <<<"${times[figure]}"
ratios=$(for ((i = 0; i < runs; i++)); do bc -l <<<"${figures[i]} / ${floors[i]}"; done | sort -n)
printf 'figure / floor, pair by pair: median %.2f, quartiles %.2f-%.2f\n' \
    "$(sed -n "$((runs / 2 + 1))p" <<<"$ratios")" "$(sed -n "$((runs / 4 + 1))p" <<<"$ratios")" \
    "$(sed -n "$((runs * 3 / 4 + 1))p" <<<"$ratios")"
if [[ -n ${medians[matplotlib]:-} ]]; then
    echo "figure is $(((medians[matplotlib] + medians[figure] / 2) / medians[figure]))x" \
        "faster than matplotlib (medians)"
fi
