#!/usr/bin/env bash
# Sets up, builds and runs every test: the optimised build, then the build with
# AddressSanitizer and UndefinedBehaviorSanitizer; then replays and fuzzes
# every fuzz target for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
for preset in default asan; do
  echo "== $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "== fuzz"
scripts/fuzz.sh 60
