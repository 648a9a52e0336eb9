#!/usr/bin/env bash
# Installs what a fresh machine lacks to build and test the project, or with
# "windows" only what building the Windows plug-in files needs.
#   scripts/setup.sh [windows]
set -euo pipefail
# The win64 and win32 presets cross-build with mingw-w64 (its POSIX-thread
# compilers, and its objcopy to strip the plug-in files), GoogleTest from
# Debian's sources; only win64's tests need wine64.
windows=(cmake ninja-build g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 googletest)
# The linux32 preset builds with g++ -m32, GoogleTest from its sources, and
# runs its programs under qemu-i386; clang and its run-time libraries
# (libFuzzer among them) build the fuzz targets.
if [ "${1:-}" = windows ]; then
  packages=("${windows[@]}")
else
  packages=("${windows[@]}" g++ libgtest-dev libgmock-dev libbenchmark-dev binutils
    g++-multilib qemu-user wine64 clang-14 clang libclang-rt-14-dev clang-format-14)
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
