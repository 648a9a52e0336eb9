#!/usr/bin/env bash
# Sets up, builds the plug-in files as they ship and makes the release
# package of each platform with CPack: build/packages/ for Linux x86-64 (with
# the headless host), build-win64/packages/ and build-win32/packages/ for
# Windows.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/presets.sh
scripts/setup.sh
for preset in default win64 win32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target release_files
  # This build's package alone, with no older one beside it.
  rm -rf "$(preset_build_dir "$preset")/packages"
  cpack --preset "$preset" | grep -F 'generated.'
done
