#!/bin/sh
# Sets up a Debian machine for TRAVESI, builds it, and then starts it or runs its tests.
# Each command installs only the packages it needs (the lists below) that are missing.
#   ./build.sh run [travesi options]   build the programs and start the program
#   ./build.sh test                    check the format of every C++ file, then build and run
#                                      every test: the normal build with the Debian package,
#                                      the web page in a browser, and a sanitizer build with a
#                                      short soak and short fuzz runs
#   ./build.sh package                 build the Debian package (build/package/) and check it
#   ./build.sh web [PORT]              build the web page and serve it on localhost:PORT (8000)
#   ./build.sh bench                   build the programs and the benchmarks for speed
#                                      (build-release/)
#   ./build.sh soak [SESSIONS]         the long soak, under the sanitizers (default 10000)
#   ./build.sh fuzz [SECONDS]          every fuzz target for SECONDS (default 600)
#   ./build.sh help                    the usage, with nothing installed
set -eu
cd "$(dirname "$0")"

usage() {
    echo "usage: ./build.sh run [travesi options] | test | package | web [PORT] | bench |" \
        "soak [SESSIONS] | fuzz [SECONDS] | help"
}

# What building and running the programs needs: all that `run` installs.
RUN_PACKAGES="build-essential cmake ninja-build pkg-config
libsdl2-dev libx11-dev libncurses-dev libchafa-dev libpng-dev zlib1g-dev
libcairo2-dev libfreetype-dev fonts-dejavu-core libboost-dev
console-setup-linux hershey-fonts-data"

# What `package` adds: CPack's dependency list and file types, lintian, and git for the
# commit's time.
PACKAGE_PACKAGES="dpkg-dev file lintian git"

# What `web` adds: the compiler of the web page and the PNG writer it carries.
WEB_PACKAGES="emscripten libstb-dev"

# What `bench` adds: Google Benchmark, and GNU time for the whole-process timing.
BENCH_PACKAGES="libbenchmark-dev time"

# What the tests add: GoogleTest, the front ends' tests, the sanitizer and fuzzing build, the
# browser test, the installed package's checks, the conic tool's readers and the format check.
TEST_PACKAGES="libgtest-dev libgmock-dev
xvfb xauth xdotool tmux libsixel-dev
clang libclang-rt-14-dev clang-format
chromium chromium-sandbox chromium-driver
man-db desktop-file-utils appstream
libexpat1-dev nlohmann-json3-dev poppler-utils"

command=${1:-run}
case $command in
run) packages=$RUN_PACKAGES ;;
package) packages="$RUN_PACKAGES $PACKAGE_PACKAGES" ;;
web) packages="$RUN_PACKAGES $WEB_PACKAGES" ;;
bench) packages="$RUN_PACKAGES $BENCH_PACKAGES" ;;
# The sanitizer build builds the tests and the benchmarks too.
soak | fuzz) packages="$RUN_PACKAGES $BENCH_PACKAGES $TEST_PACKAGES" ;;
test) packages="$RUN_PACKAGES $PACKAGE_PACKAGES $WEB_PACKAGES $BENCH_PACKAGES $TEST_PACKAGES" ;;
help | -h | --help)
    usage
    exit 0
    ;;
*)
    echo "build.sh: unknown command \"$command\"" >&2
    usage >&2
    exit 2
    ;;
esac

install_missing() {
    missing=""
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
            missing="$missing $package"
        fi
    done
    if [ -n "$missing" ]; then
        echo "Installing:$missing"
        if [ "$(id -u)" -eq 0 ]; then
            as_root=""
        else
            as_root="sudo"
        fi
        $as_root apt-get update
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y --no-install-recommends $missing
    fi
}

# shellcheck disable=SC2086
install_missing $packages

# Emscripten's JavaScript tools need Debian's node modules, wherever node itself comes from.
export NODE_PATH=/usr/share/nodejs

build_native() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build build
}

# The programs only: no tests, no benchmarks.
build_programs() {
    build_native -DBUILD_TESTING=OFF
}

# Whether this folder is a git checkout of its own (not a source export, nor a folder inside
# some other repository).
in_checkout() {
    [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]
}

# The .deb of what the native build installs, checked by lintian. Its files carry the time of
# the commit (outside a checkout, of the changelog's last entry), so that two builds of one
# commit give the same bytes; lintian's scratch files go into a folder of their own.
build_package() {
    rm -rf build/package
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        if in_checkout; then
            SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
        else
            SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)
        fi
    fi
    (cd build && SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH cpack)
    lintian_scratch=$(mktemp -d)
    lintian_status=0
    TMPDIR=$lintian_scratch lintian --fail-on error build/package/travesi_*.deb ||
        lintian_status=$?
    rm -rf "$lintian_scratch"
    return $lintian_status
}

build_web() {
    emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build build-web --target travesi_web
}

# Every C++ file as the repository's .clang-format has it: the tracked ones in a checkout,
# else (a source export) every one found here outside the build folders.
check_format() {
    if in_checkout; then
        git ls-files -z '*.cpp' '*.h'
    else
        echo "Not a git checkout: checking every C++ file here but in the build folders" >&2
        find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0
    fi | xargs -0 -r clang-format --dry-run --Werror
}

# A Release build of the programs and the benchmarks, without the tests.
build_bench() {
    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DTRAVESI_BENCH=ON
    cmake --build build-release
}

# clang, for libFuzzer; the same build runs the tests under ASan and UBSan.
build_checked() {
    CC=clang CXX=clang++ cmake -S . -B build-checked -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTRAVESI_SANITIZE=ON -DTRAVESI_FUZZ=ON
    cmake --build build-checked
}

case $command in
run)
    [ $# -gt 0 ] && shift
    build_programs
    exec build/travesi "$@"
    ;;
test)
    check_format
    build_web
    build_native -DBUILD_TESTING=ON -DTRAVESI_WEB_DIR="$PWD/build-web"
    build_package
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    build_checked
    exec ctest --test-dir build-checked --output-on-failure -j "$(nproc)"
    ;;
package)
    build_programs
    build_package
    ;;
web)
    build_web
    port="${2:-8000}"
    echo "TRAVESI in the browser: http://127.0.0.1:$port/travesi.html"
    echo "The page as one file, to open from the disk: $PWD/build-web/travesi-offline.html"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web
    ;;
bench)
    build_bench
    echo "The benchmarks are in build-release/bench/, the programs they time in build-release/"
    ;;
soak)
    build_checked
    exec build-checked/travesi-soak --binary build-checked/travesi \
        --pic2png build-checked/travesi-pic2png --sessions "${2:-10000}" --keys 500 --jobs "$(nproc)"
    ;;
fuzz)
    build_checked
    TRAVESI_FUZZ_BUILD="$PWD/build-checked" exec fuzz/run.sh "${2:-600}"
    ;;
esac
