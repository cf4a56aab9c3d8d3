#!/usr/bin/env bash
# Installs what building and playing Tilewarp need on Debian 12 or Debian 13, builds it and
# starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh" play
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTILEWARP_TESTS=OFF
cmake --build "$root/build"
exec "$root/build/tilewarp"
