#!/usr/bin/env bash
# Counts, per math function of the platform and per piece of code that passes
# through one, the inputs (200,000 pseudo-random ones) whose results differ
# between the Linux x86-64 build and the 32-bit Linux build (under
# qemu-i386) and the 64-bit Windows build (under wine64, whose C run time
# stands in for Windows' own); nothing here runs 32-bit Windows programs.
#   scripts/math_bits.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/presets.sh
export PATH="$PATH:/usr/lib/wine" WINEDEBUG=-all
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for preset in default linux32 win64; do
  build=$(preset_build_dir "$preset")
  [ -f "$build/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target platform_math_bits >/dev/null
  mkdir "$results/$preset"
  case "$preset" in
    default) "$build/tools/platform_math_bits" write "$results/$preset" ;;
    linux32) qemu-i386 "$build/tools/platform_math_bits" write "$results/$preset" ;;
    win64) wine64 "$build/bin/platform_math_bits.exe" write "$results/$preset" </dev/null ;;
  esac
done
for preset in linux32 win64; do
  echo "== Linux x86-64 against $preset"
  build/tools/platform_math_bits compare "$results/default" "$results/$preset"
done
