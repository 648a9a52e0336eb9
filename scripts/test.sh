#!/usr/bin/env bash
# Sets up, builds and runs every test: the optimised build, the build with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the 32-bit build
# under qemu-i386. Each preset's time is printed after it.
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
