#!/usr/bin/env bash
# Sets up, checks the formatting of the C++ files, builds and runs every
# test (warnings are errors in every build): the optimised build, the build with
# AddressSanitizer and UndefinedBehaviorSanitizer, the 32-bit build under
# qemu-i386, the 64-bit Windows build under wine64 and the 32-bit Windows
# build (whose plug-in files are checked, as nothing here runs its programs);
# then the scene files of the 32-bit Linux and 64-bit Windows builds are
# read by the other, the Windows demo is compared with the Linux one, the
# plug-in files are built again in another folder and compared byte for
# byte, the release packages are made and checked, and every fuzz target is
# replayed and fuzzed for a minute. Each step's wall and CPU time is printed
# after it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
echo "== format"
scripts/check_format.sh

# Wine's background server would inherit ctest's output and keep ctest
# waiting after the last test: one persistent server, started first and
# stopped at the end, and a prefix made before any test runs.
export PATH="$PATH:/usr/lib/wine" WINEDEBUG=-all
start_wine() {
  mkdir -p "${WINEPREFIX:-$HOME/.wine}"
  wineserver -p </dev/null >/dev/null 2>&1
  wine64 wineboot </dev/null >/dev/null 2>&1
  trap 'wineserver -k || true' EXIT
}

build_and_test() {
  cmake --preset "$1"
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}

# Files saved by one build save back the same in the other.
exchange_scenes() {
  qemu-i386 build-linux32/Host/scene_exchange check build-win64/exchange
  wine64 build-win64/bin/scene_exchange.exe check build-linux32/exchange
}

# The demo prints the same on Windows as on Linux, line ends aside.
compare_demos() {
  diff <(cd build && Host/hostrun --demo plugins) \
       <(cd build-win64 && wine64 bin/hostrun.exe --demo plugins </dev/null | tr -d '\r')
  echo "the Windows demo prints what the Linux demo prints"
}

# The plug-ins built with the old string ABI and debug containers run in the
# default build's host as the normal ones do.
mixed_stdlib() {
  scripts/check_mixed_stdlib.sh build "$jobs"
}

TIMEFORMAT="took %R s wall, %U s user + %S s system CPU"
for preset in default asan linux32 win64 win32; do
  echo "== $preset"
  if [ "$preset" = win64 ]; then start_wine; fi
  time build_and_test "$preset"
done
echo "== scene exchange between linux32 and win64, and the demo on both systems"
time { exchange_scenes; compare_demos; }
echo "== release: the plug-in files built again elsewhere, and the packages"
time {
  scripts/check_reproducible.sh default win64 win32
  scripts/package.sh
  for preset in default win64 win32; do scripts/check_package.sh "$preset"; done
}
echo "== plug-ins of another standard-library configuration in the default build's host"
time mixed_stdlib
echo "== fuzz"
time scripts/fuzz.sh 60
