#!/bin/sh
# Runs libFuzzer targets side by side for SECONDS each, from their seeds in fuzz/corpus and
# the corpus that earlier runs left in the build tree, and prints for each target its runs,
# execs/s, coverage and crashes. Builds nothing.
#   fuzz/run.sh SECONDS [TARGET...]     targets by name (NumberParse, ...); default all
#   TRAVESI_FUZZ_BUILD                  the fuzz build directory (default: build-fuzz)
# Exit code 0 when no target crashed, 1 otherwise; a crash's input is kept under
# BUILD/fuzz/run/TARGET/crashes and its report in BUILD/fuzz/run/TARGET/log.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${TRAVESI_FUZZ_BUILD:-$here/../build-fuzz}

if [ $# -lt 1 ] || ! [ "$1" -gt 0 ] 2>/dev/null; then
    echo "usage: fuzz/run.sh SECONDS [TARGET...]" >&2
    exit 2
fi
seconds=$1
shift
if [ $# -eq 0 ]; then
    for source in "$here"/*.cpp; do
        name=$(basename "$source" .cpp)
        set -- "$@" "$name"
    done
fi

for target in "$@"; do
    if ! [ -x "$build/fuzz/fuzz_$target" ]; then
        echo "fuzz/run.sh: $build/fuzz/fuzz_$target is not built" >&2
        exit 2
    fi
done

pids=""
for target in "$@"; do
    work="$build/fuzz/run/$target"
    mkdir -p "$work/corpus" "$work/crashes"
    dictionary=""
    if [ -f "$here/dict/$target.dict" ]; then
        dictionary="-dict=$here/dict/$target.dict"
    fi
    # shellcheck disable=SC2086
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/crashes/" $dictionary \
        "$work/corpus" "$here/corpus/$target" >"$work/log" 2>&1 &
    pids="$pids $!"
done

failed=0
for pid in $pids; do
    target=$1
    shift
    log="$build/fuzz/run/$target/log"
    status=0
    wait "$pid" || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*' "$log" | tail -n 1 || true)
    crashes=$(grep -c '^artifact_prefix=.*Test unit written to' "$log" || true)
    echo "$target: runs ${runs:-?}, ${speed:-?} exec/s, ${coverage:-no coverage}, crashes $crashes"
    if [ "$status" -ne 0 ] || [ "$crashes" -ne 0 ]; then
        failed=1
        echo "--- $target failed (exit $status); end of $log:"
        tail -n 40 "$log"
    fi
done
exit $failed
