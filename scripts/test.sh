#!/usr/bin/env bash
# Sets up, builds and runs every test: the optimised build, the build with
# AddressSanitizer and UndefinedBehaviorSanitizer, the 32-bit build under
# qemu-i386; then replays and fuzzes every fuzz target for a minute. Each
# step's time is printed after it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
for preset in default asan linux32; do
  echo "== $preset"
  start=$SECONDS
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
  echo "== $preset took $((SECONDS - start)) s"
done
echo "== fuzz"
start=$SECONDS
scripts/fuzz.sh 60
echo "== fuzz took $((SECONDS - start)) s"
