#!/usr/bin/env bash
# Build time from a fresh clone: clones the repository's committed state into /tmp, then
# configures and builds it, three times over (medians printed), once with everything a
# developer builds (the game and its tests) and once the game alone in Release.
#
#   bench/build_time.sh [RUNS]      (default 3)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3}
scratch=$(mktemp -d /tmp/tilewarp-build-time.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f", b - a}'; }
median() {
    sort -n | awk '{v[NR] = $1} END {m = int((NR + 1) / 2); print (NR % 2) ? v[m] : (v[m] + v[m + 1]) / 2}'
}

measure() {
    local name=$1
    shift
    local configure=() build=() total=()
    for run in $(seq "$runs"); do
        rm -rf "$scratch/clone"
        git clone --quiet "$root" "$scratch/clone"
        local t0 t1 t2
        t0=$(now)
        cmake -S "$scratch/clone" -B "$scratch/clone/build" "${generator[@]}" "$@" >/dev/null
        t1=$(now)
        cmake --build "$scratch/clone/build" >/dev/null
        t2=$(now)
        configure+=("$(since "$t0" "$t1")")
        build+=("$(since "$t1" "$t2")")
        total+=("$(since "$t0" "$t2")")
        echo "  $name, run $run: configure ${configure[-1]} s, build ${build[-1]} s"
    done
    printf '%-26s configure %6.1f s   build %6.1f s   total %6.1f s\n' "$name" \
        "$(printf '%s\n' "${configure[@]}" | median)" "$(printf '%s\n' "${build[@]}" | median)" \
        "$(printf '%s\n' "${total[@]}" | median)" >>"$scratch/summary"
}

echo "== build time from a fresh clone of $(git -C "$root" rev-parse --short HEAD)," \
    "$(nproc) cores, medians of $runs"
measure "game and tests (default)"
measure "game alone (Release)" -DCMAKE_BUILD_TYPE=Release -DTILEWARP_TESTS=OFF
echo
cat "$scratch/summary"
