#!/usr/bin/env bash
# Sets up a Debian 12 or Debian 13 machine, builds Tilewarp and runs every test: the unit and
# widget tests, the end-to-end tests on a virtual X display, the optimised Release build with
# warnings as errors, the same suite again under AddressSanitizer, LeakSanitizer and UBSan,
# and a bounded run of the profile-reader fuzzer.
# Before building, it checks that the sources are formatted and keep to their layers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Each part's heading says when it starts, in seconds from the script's start.
echo "== set-up (at ${SECONDS} s)"
source "$root/scripts/setup.sh" all
jobs=$(nproc)
# The end-to-end tests run after the unit tests, a few at a time: each drives a real program
# on its own display and waits for what it shows, and beside hundreds of busy unit tests (or
# each other, on a small machine) their waits would stand for the machine's load, not the
# game's speed. Mostly waiting, they need no core each.
e2e_jobs=$((jobs < 4 ? jobs : 4))

# Every part runs even when one before it failed, so that one run shows every failing part;
# the script fails at the end if any did. Within a part, a failed build skips its tests.
failed=()
run_part() {
    local name=$1
    shift
    echo "== $name (at ${SECONDS} s)"
    "$@" || failed+=("$name")
}

check_format_and_layers() {
    local status=0
    if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$root" ls-files -z '*.cpp' '*.h' |
            (cd "$root" && xargs -0 clang-format --dry-run -Werror) || status=1
    elif [ "${CI:-}" = true ]; then
        echo "not a git checkout: the format check reads the tracked files" >&2
        status=1
    else
        echo "not a git checkout: the format check is skipped"
    fi
    python3 "$root/scripts/check_layers.py" "$root" || status=1
    return "$status"
}

# build_and_test FOLDER TIMEOUT CMAKE-OPTIONS...: the unit tests, then the end-to-end tests.
build_and_test() {
    local build=$1 timeout=$2
    shift 2
    cmake -S "$root" -B "$build" -G Ninja -DTILEWARP_WERROR=ON "$@" &&
        cmake --build "$build" -j "$jobs" || return 1
    local status=0
    ctest --test-dir "$build" -LE e2e -j "$jobs" --output-on-failure --timeout "$timeout" || status=1
    ctest --test-dir "$build" -L e2e -j "$e2e_jobs" --output-on-failure --timeout "$timeout" ||
        status=1
    return "$status"
}

build_and_test_sanitized() (
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # The solver's tables as the build above made them, when it got that far.
    local tables="$root/build-test/solver/solver_tables.bin"
    [ -f "$tables" ] || tables=
    build_and_test "$root/build-asan" 600 -DCMAKE_BUILD_TYPE=Debug -DTILEWARP_SANITIZE=ON \
        -DTILEWARP_SOLVER_TABLES_FROM="$tables"
)

# The optimised build play.sh makes, every test program included, with warnings as errors:
# GCC warns of some things only at -O3. Built, not run: the tests ran in the build above.
build_release() {
    local tables="$root/build-test/solver/solver_tables.bin"
    [ -f "$tables" ] || tables=
    cmake -S "$root" -B "$root/build-release" -G Ninja -DTILEWARP_WERROR=ON \
        -DCMAKE_BUILD_TYPE=Release -DTILEWARP_SOLVER_TABLES_FROM="$tables" &&
        cmake --build "$root/build-release" -j "$jobs"
}

run_part "format and layers" check_format_and_layers
run_part "build and test" build_and_test "$root/build-test" 300 -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_part "Release build" build_release
run_part "build and test under AddressSanitizer and UBSan" build_and_test_sanitized
if [ -x "$root/tests/fuzz/run_fuzz.sh" ]; then
    run_part "fuzz the profile reader" "$root/tests/fuzz/run_fuzz.sh" "$root/build-fuzz"
fi
echo "== done (at ${SECONDS} s)"
if [ ${#failed[@]} -ne 0 ]; then
    printf 'failed: %s\n' "${failed[@]}"
    exit 1
fi
