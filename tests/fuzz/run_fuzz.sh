#!/usr/bin/env bash
# Builds the profile parser's fuzz target with clang++ in BUILD_DIR and runs it for a bounded
# time; exits non-zero when the fuzzer finds a crash, a sanitizer error or a hang.
# Usage: tests/fuzz/run_fuzz.sh BUILD_DIR [SECONDS]   (BUILD_DIR: a folder for a clang build)
set -euo pipefail

build_dir=${1:?usage: run_fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-30}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake -S "$source_dir" -B "$build_dir" "${generator[@]}" \
    -DCMAKE_CXX_COMPILER="${FUZZ_CXX:-clang++}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTILEWARP_FUZZ=ON -DTILEWARP_WERROR=ON
cmake --build "$build_dir" --target profile_fuzz

corpus="$build_dir/fuzz/corpus"
artifacts="$build_dir/fuzz/artifacts"
mkdir -p "$corpus" "$artifacts"
# New inputs go to the build folder's corpus; the committed seeds are only read.
"$build_dir/tests/fuzz/profile_fuzz" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="$here/profile.dict" -artifact_prefix="$artifacts/" \
    "$corpus" "$here/corpus"
