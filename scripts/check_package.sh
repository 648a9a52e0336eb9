#!/usr/bin/env bash
# Checks the release package that `cpack --preset <preset>` made, as a user
# unpacks it: it holds each plug-in folder with its library and its complete
# res/ and nothing else (the Linux package also the headless host), each
# library is the built one, under 1 MB, exports c4d_main alone and imports
# only what the platform gives, no file names the source or build folder,
# and the unpacked folders load and run the demo as the build's own do
# (64-bit Windows under wine64; nothing here runs 32-bit Windows programs).
#   scripts/check_package.sh default|win64|win32
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/presets.sh
preset="$1"
source_dir=$(pwd)
build_dir="$source_dir/$(preset_build_dir "$preset")"
suffix=$(preset_plugin_suffix "$preset")
plugins=(Quellary Torsandi Brimwick)

shopt -s nullglob
packages=("$build_dir"/packages/*.zip "$build_dir"/packages/*.tar.gz)
if [ ${#packages[@]} -ne 1 ]; then
  echo "expected one package in $build_dir/packages, found: ${packages[*]:-none}"
  exit 1
fi
package="${packages[0]}"
name=$(basename "$package")
name="${name%.zip}"
name="${name%.tar.gz}"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$package")
top="$unpacked/$name"
status=0
fail() {
  echo "$name: $*"
  status=1
}

# The file list.
expected=$(
  for plugin in "${plugins[@]}"; do
    echo "$plugin/$plugin$suffix"
    (cd "$plugin" && find res -type f) | sed "s|^|$plugin/|"
  done
  if [ "$preset" = default ]; then printf '%s\n' host/hostrun host/libhostcore.so; fi
)
actual=$(cd "$top" && find . -type f | sed 's|^\./||')
if ! diff <(echo "$expected" | sort) <(echo "$actual" | sort); then fail "holds other files than the plug-in folders"; fi

# Each library: the built file, small, one export, system imports only.
for plugin in "${plugins[@]}"; do
  library="$top/$plugin/$plugin$suffix"
  cmp -s "$library" "$build_dir/plugins/$plugin/$plugin$suffix" || fail "$plugin$suffix is not the built file"
  [ "$(stat -c %s "$library")" -lt 1048576 ] || fail "$plugin$suffix is 1 MB or more"
  if [ "$preset" = default ]; then
    [ "$(nm -D --defined-only "$library" | awk '{print $3}')" = c4d_main ] || fail "$plugin$suffix exports more than c4d_main"
    sh cmake/check_plugin_imports.sh "$library" "$top/host/libhostcore.so" || status=1
  else
    objdump=$(sed -n 's/^CMAKE_OBJDUMP:FILEPATH=//p' "$build_dir/CMakeCache.txt")
    sh cmake/check_plugin_pe.sh "$objdump" "$library" || status=1
  fi
done

# No path of the build machine.
if grep -r -l -a -F -e "$source_dir" -e "$build_dir" "$top"; then fail "the files above name the build's folders"; fi

# The unpacked folders run the demo as the build's folders do (in the
# package's own headless host on Linux), and the package's name gives the
# versions that the plug-ins print.
demo() {
  case "$preset" in
    default) "$top/host/hostrun" --demo "$1" ;;
    win64) WINEDEBUG=-all wine64 "$build_dir/bin/hostrun.exe" --demo "$1" </dev/null | tr -d '\r' ;;
  esac | sed 's/^\(== start-up of .* from \).*/\1<folder>/'
}
if [ "$preset" != win32 ]; then
  from_package=$(demo "$top") || fail "the demo fails from the unpacked package"
  diff <(echo "$from_package") <(demo "$build_dir/plugins") || fail "the demo differs from the build's"
  for plugin in "${plugins[@]}"; do
    if [[ "$name" =~ (^|_)$plugin-([0-9.]+[0-9])[_-] ]]; then
      banner="Start Loading $plugin V ${BASH_REMATCH[2]};"
      grep -q -F "$banner" <<<"$from_package" || fail "no line \"$banner\" in the demo"
    else
      fail "names no version of $plugin"
    fi
  done
fi
[ $status -eq 0 ] && echo "$name: as it should be"
exit $status
