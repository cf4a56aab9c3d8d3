#!/usr/bin/env bash
# Benchmark: builds Tilewarp and a minimal Qt Widgets window (bench/minimal) in Release, then
# measures both on a private Xvfb display without a window manager, in alternating runs, and
# prints the medians and ratios. Not a test: it asserts nothing.
#
#   bench/run.sh [--runs N] [--idle-seconds S] [--clicks N]     (defaults 9, 10, 10)
#
# BENCH_DIR (default /tmp/tilewarp-bench) holds the two builds and the scratch folders.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${BENCH_DIR:-/tmp/tilewarp-bench}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

echo "== building Tilewarp and the minimal window (Release) in $out"
cmake -S "$root" -B "$out/game" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DTILEWARP_TESTS=OFF >/dev/null
cmake --build "$out/game" --target tilewarp >/dev/null
cmake -S "$root/bench/minimal" -B "$out/minimal" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    >/dev/null
cmake --build "$out/minimal" >/dev/null

echo "== measuring"
exec python3 "$root/bench/measure.py" --game "$out/game/tilewarp" \
    --minimal "$out/minimal/minimal_window" --work-dir "$out/run" "$@"
