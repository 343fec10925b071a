#!/usr/bin/env bash
# Korvath's quick start on a Debian machine, as root:
#   bash quickstart.sh run    installs what is missing, builds, and runs the dialogue in ./workdir
#   bash quickstart.sh test   installs what is missing, builds, and runs every test
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="$top/build"
packages=(cmake make g++ libgsl-dev libgtest-dev libbenchmark-dev python3 python3-iapws)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
    fi
}

build_all() {
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j "$(nproc)"
}

# A working directory with the stand-in tools and, unless it has its own, the sample data.
prepare_workdir() {
    local work="$top/workdir"
    mkdir -p "$work"
    cp "$top/stand_in/tervcomp" "$top/stand_in/TERVEX" "$work/"
    [ -d "$work/data" ] || cp -r "$top/data" "$work/data"
    echo "$work"
}

case "${1:-}" in
run)
    install_missing
    build_all
    work=$(prepare_workdir)
    cd "$work"
    exec "$build/korvath"
    ;;
test)
    install_missing
    build_all
    cd "$build"
    ctest --output-on-failure -j "$(nproc)"
    ;;
*)
    echo "usage: bash quickstart.sh run|test" >&2
    exit 2
    ;;
esac
