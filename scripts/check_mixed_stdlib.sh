#!/usr/bin/env bash
# The plug-ins built with another standard-library configuration than the
# host -- libstdc++'s old string ABI together with its debug containers --
# load into the headless host of a normal build, print the same demo byte for
# byte and write and read the scene-exchange files as the normal plug-ins do.
# Only the plug-in targets (with their base library, SDK library and glue)
# are built for it.
#
#   scripts/check_mixed_stdlib.sh [host build folder, default build] [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
host_build=$(realpath "${1:-build}")
jobs=${2:-4}
mixed=$PWD/build-mixed-stdlib

cmake -S . -B "$mixed" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DODDMERE_WARNINGS_AS_ERRORS=ON \
  -DODDMERE_TESTS=OFF -DODDMERE_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-D_GLIBCXX_USE_CXX11_ABI=0 -D_GLIBCXX_DEBUG" >/dev/null
cmake --build "$mixed" -j "$jobs" --target Quellary Torsandi Brimwick

# Each run names its folder the same way, so that the whole output compares.
diff <(cd "$host_build" && Host/hostrun --demo plugins) <(cd "$mixed" && "$host_build/Host/hostrun" --demo plugins)
echo "the plug-ins built with the old string ABI and debug containers print the same demo"

cd "$host_build"
scenes=$(mktemp -d)
trap 'rm -rf "$scenes"' EXIT
Host/scene_exchange write "$scenes/mixed" "$mixed/plugins" >/dev/null
Host/scene_exchange check "$scenes/mixed" plugins >/dev/null
Host/scene_exchange write "$scenes/normal" plugins >/dev/null
Host/scene_exchange check "$scenes/normal" "$mixed/plugins" >/dev/null
echo "and write and read the scene-exchange files as the normal plug-ins do"
