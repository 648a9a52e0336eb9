#!/usr/bin/env bash
# Builds the plug-in files of each given preset a second time, from a copy of
# the sources in another folder (so the build folder differs too), and
# compares them byte for byte with the files of the build in this tree. Only
# the plug-in files are built, without tests or benchmarks, and the Windows
# builds are configured without wine64, which building them must not need.
#   scripts/check_reproducible.sh <preset>...
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/presets.sh
copy=$(mktemp -d /tmp/oddmere-reproduce.XXXXXX)
trap 'rm -rf "$copy"' EXIT
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
  xargs -0 cp --parents -t "$copy"
status=0
for preset in "$@"; do
  build=$(preset_build_dir "$preset")
  suffix=$(preset_plugin_suffix "$preset")
  (
    cd "$copy"
    cmake --preset "$preset" -DODDMERE_TESTS=OFF -DODDMERE_BENCHMARKS=OFF -DCMAKE_IGNORE_PATH=/usr/lib/wine >/dev/null
    cmake --build --preset "$preset" --target Quellary Torsandi Brimwick >/dev/null
  )
  if grep -q '^ODDMERE_WINE64:FILEPATH=/' "$copy/$build/CMakeCache.txt"; then
    echo "$preset: the second build found wine64 and so does not show that it builds without"
    status=1
  fi
  for plugin in Quellary Torsandi Brimwick; do
    file="$plugin/$plugin$suffix"
    if cmp "$build/plugins/$file" "$copy/$build/plugins/$file"; then
      echo "$preset: $file is the same in both builds"
    else
      echo "$preset: $file differs between $build and $copy/$build"
      status=1
    fi
  done
done
exit $status
