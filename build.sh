#!/bin/sh
# Sets up a Debian machine for TRAVESI, builds it, and then starts it or runs its tests.
#   ./build.sh run [travesi options]   build and start the program
#   ./build.sh test                    build and run the whole test suite
set -eu
cd "$(dirname "$0")"

PACKAGES="build-essential cmake ninja-build pkg-config
libsdl2-dev libncurses-dev libchafa-dev libpng-dev zlib1g-dev
libgtest-dev libgmock-dev libbenchmark-dev
console-setup-linux hershey-fonts-data
xvfb xauth xdotool tmux libsixel-dev"

missing=""
for package in $PACKAGES; do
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

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

case "${1:-run}" in
run)
    [ $# -gt 0 ] && shift
    exec build/travesi "$@"
    ;;
test)
    exec ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
*)
    echo "usage: ./build.sh run [travesi options] | ./build.sh test" >&2
    exit 2
    ;;
esac
