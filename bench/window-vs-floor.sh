#!/usr/bin/env bash
# The window's start to the options menu against a bare SDL2 window (bench/floors), in turn,
# under Xvfb: as the caller, and, when the caller is root, also as the user nobody with a home
# of its own (where the compose table can be cached).
# Usage: bench/window-vs-floor.sh [BUILD]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
bench=$build/bench/bench_WindowFigures
[[ -x $bench ]] || { echo "window-vs-floor: no benchmark at $bench" >&2; exit 2; }

run() { # [COMMAND THAT RUNS THE REST AS ANOTHER USER...]
    "$@" xvfb-run -a -s '-screen 0 1280x1024x24' "$bench" --benchmark_filter=AgainstFloor \
        --benchmark_counters_tabular=true
}

echo "as $(id -un):"
run
if [[ $(id -u) -eq 0 ]]; then
    home=$(mktemp -d "${TMPDIR:-/tmp}/travesi-user-XXXXXX")
    trap 'rm -rf "$home"' EXIT
    chown nobody "$home"
    echo "as nobody:"
    run runuser -u nobody -- env -u XDG_CACHE_HOME HOME="$home" TMPDIR="$home"
fi
