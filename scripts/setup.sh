#!/usr/bin/env bash
# Installs what a fresh machine lacks to build and test the project.
set -euo pipefail
# The linux32 preset builds with g++ -m32, GoogleTest from its sources, and
# runs its programs under qemu-i386; the win64 and win32 presets cross-build
# with mingw-w64 (its POSIX-thread compilers), GoogleTest from the same
# sources, and win64 runs its programs under wine64; clang and its run-time
# libraries (libFuzzer among them) build the fuzz targets.
packages=(g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev binutils
  g++-multilib googletest qemu-user g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 wine64 clang-14 clang libclang-rt-14-dev clang-format)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
