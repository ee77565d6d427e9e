#!/bin/sh
# Sets up a Debian machine for TRAVESI, builds it, and then starts it or runs its tests.
#   ./build.sh run [travesi options]   build the programs and start the program
#   ./build.sh test                    check the format of every C++ file, then build and run
#                                      every test: the normal build with the Debian package,
#                                      the web page in a browser, and a sanitizer build with a
#                                      short soak and short fuzz runs
#   ./build.sh package                 build the Debian package (build/package/) and check it
#   ./build.sh web [PORT]              build the web page and serve it on localhost:PORT (8000)
#   ./build.sh soak [SESSIONS]         the long soak, under the sanitizers (default 10000)
#   ./build.sh fuzz [SECONDS]          every fuzz target for SECONDS (default 600)
set -eu
cd "$(dirname "$0")"

# What building and running the programs needs: all that `run` installs.
RUN_PACKAGES="build-essential cmake ninja-build pkg-config
libsdl2-dev libx11-dev libncurses-dev libchafa-dev libpng-dev zlib1g-dev
libcairo2-dev fonts-dejavu-core libboost-dev
console-setup-linux hershey-fonts-data"

# What every other command adds: the tests and benchmarks, the front ends' tests, the
# sanitizer and fuzzing build, the web page and its browser test, the package and its checks.
TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev
xvfb xauth xdotool tmux libsixel-dev
clang libclang-rt-14-dev clang-format git time
emscripten libstb-dev chromium chromium-driver
dpkg-dev file lintian man-db desktop-file-utils appstream
libexpat1-dev nlohmann-json3-dev poppler-utils"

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
if [ "${1:-run}" = run ]; then
    install_missing $RUN_PACKAGES
else
    install_missing $RUN_PACKAGES $TEST_PACKAGES
fi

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

# The .deb of what the native build installs, checked by lintian.
build_package() {
    rm -rf build/package
    (cd build && cpack)
    lintian --fail-on error build/package/travesi_*.deb
}

build_web() {
    emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build build-web --target travesi_web
}

# Every tracked C++ file as the repository's .clang-format has it.
check_format() {
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

# clang, for libFuzzer; the same build runs the tests under ASan and UBSan.
build_checked() {
    CC=clang CXX=clang++ cmake -S . -B build-checked -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTRAVESI_SANITIZE=ON -DTRAVESI_FUZZ=ON
    cmake --build build-checked
}

case "${1:-run}" in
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
soak)
    build_checked
    exec build-checked/travesi-soak --binary build-checked/travesi \
        --pic2png build-checked/travesi-pic2png --sessions "${2:-10000}" --keys 500 --jobs "$(nproc)"
    ;;
fuzz)
    build_checked
    TRAVESI_FUZZ_BUILD="$PWD/build-checked" exec fuzz/run.sh "${2:-600}"
    ;;
*)
    echo "usage: ./build.sh run [travesi options] | test | package | web [PORT] | soak [SESSIONS] |" \
        "fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
