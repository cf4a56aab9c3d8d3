#!/usr/bin/env bash
# Sets up a Debian 12 or Debian 13 machine, builds Tilewarp and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTILEWARP_TESTS=OFF
cmake --build "$root/build"
exec "$root/build/tilewarp"
