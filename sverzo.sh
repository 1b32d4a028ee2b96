#!/usr/bin/env bash
# Sets up, builds and then starts Sverzo (`run`) or runs the whole test suite (`test`).
# Missing Debian/Ubuntu packages are installed when we are root or have sudo;
# otherwise the one install line to run is printed.
set -euo pipefail

cd "$(dirname "$0")"
what=${1:-run}

app_packages=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libpugixml-dev)
test_packages=("${app_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev fonts-dejavu-core desktop-file-utils appstream clang-format)
# The registry layer built for Windows (mingw-w64) and its tests run under Wine.
test_packages+=(g++-mingw-w64-x86-64-posix wine64)

need_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local line="apt-get install -y ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        echo "Installing: ${missing[*]}"
        sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    else
        echo "Some packages are missing. Install them with:"
        echo "  sudo apt-get update && sudo $line"
        exit 1
    fi
}

# Configures a preset once; later runs only rebuild what changed.
build() {
    local preset=$1
    [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
}

case "$what" in
run)
    need_packages "${app_packages[@]}"
    build app
    exec build/app/bin/sverzo
    ;;
test)
    need_packages "${test_packages[@]}"
    # Every C++ file laid out as the root .clang-format says, before anything is built.
    sources=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench -name '*.cpp' -o -name '*.h')
    if ! echo "$sources" | xargs clang-format --dry-run --Werror >/dev/null 2>&1; then
        echo "Not formatted by .clang-format (run clang-format -i on them):"
        for f in $sources; do
            clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "  $f"
        done
        exit 1
    fi
    export QT_QPA_PLATFORM=offscreen
    results=$(mktemp)
    trap 'rm -f "$results"' EXIT
    build dev
    ctest --preset dev | tee -a "$results"
    # The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
    build asan
    ctest --preset asan | tee -a "$results"
    # A short fuzz run of the data-file reader and writer, seeded from the test files.
    build fuzz
    corpus=$(mktemp -d)
    trap 'rm -rf "$corpus" "$results"' EXIT
    cp tests/data/*.xml "$corpus"/
    build/fuzz/tests/fuzz/fuzz_datafile -max_total_time="${SVERZO_FUZZ_SECONDS:-30}" \
        -max_len=4096 -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
    echo "Fuzzing: no crash."
    # The registry layer built for Windows, its tests run under Wine against advapi32,
    # in a Wine prefix that the run creates and removes.
    build mingw
    ctest --preset mingw | tee -a "$results"
    # One closing line for every run of the suite.
    total=0
    for n in $(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$results"); do
        total=$((total + n))
    done
    echo "tests: ${total} passed, 0 failed"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
