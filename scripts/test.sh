#!/usr/bin/env bash
# Sets up a Debian 12 or Debian 13 machine, builds Tilewarp and runs every test: the unit and
# widget tests, the end-to-end tests on a virtual X display, the same suite again under
# AddressSanitizer, LeakSanitizer and UBSan, and a bounded run of the profile-reader fuzzer.
# Before building, it checks that the sources are formatted and keep to their layers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Each part's heading says when it starts, in seconds from the script's start.
part() { echo "== $1 (at ${SECONDS} s)"; }
part "set-up"
source "$root/scripts/setup.sh"
jobs=$(nproc)
# The end-to-end tests run after the unit tests, a few at a time: each drives a real program
# on its own display and waits for what it shows, and beside hundreds of busy unit tests (or
# each other, on a small machine) their waits would stand for the machine's load, not the
# game's speed. Mostly waiting, they need no core each.
e2e_jobs=$((jobs < 4 ? jobs : 4))

part "format and layers"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files -z '*.cpp' '*.h' | (cd "$root" && xargs -0 clang-format --dry-run -Werror)
elif [ "${CI:-}" = true ]; then
    echo "not a git checkout: the format check reads the tracked files" >&2
    exit 1
else
    echo "not a git checkout: the format check is skipped"
fi
python3 "$root/scripts/check_layers.py" "$root"

part "build and test"
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILEWARP_WERROR=ON
cmake --build "$root/build-test" -j "$jobs"
ctest --test-dir "$root/build-test" -LE e2e -j "$jobs" --output-on-failure --timeout 300
ctest --test-dir "$root/build-test" -L e2e -j "$e2e_jobs" --output-on-failure --timeout 300

part "build and test under AddressSanitizer and UBSan"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTILEWARP_WERROR=ON \
    -DTILEWARP_SANITIZE=ON
cmake --build "$root/build-asan" -j "$jobs"
(
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir "$root/build-asan" -LE e2e -j "$jobs" --output-on-failure --timeout 600
    ctest --test-dir "$root/build-asan" -L e2e -j "$e2e_jobs" --output-on-failure --timeout 600
)

if [ -x "$root/tests/fuzz/run_fuzz.sh" ]; then
    part "fuzz the profile reader"
    "$root/tests/fuzz/run_fuzz.sh" "$root/build-fuzz"
fi
part "done"
