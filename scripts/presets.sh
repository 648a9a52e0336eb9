# shellcheck shell=bash
# Sourced by the release scripts: where a preset builds, and the suffix of its
# plug-in files (CMakePresets.json and the top-level CMakeLists.txt say so).
preset_build_dir() {
  if [ "$1" = default ]; then echo build; else echo "build-$1"; fi
}
preset_plugin_suffix() {
  case "$1" in
    win64) echo .cdl64 ;;
    win32) echo .cdl ;;
    *) echo .so ;;
  esac
}
