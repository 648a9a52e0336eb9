#!/usr/bin/env bash
# Installs what a fresh machine lacks to build and test the project.
set -euo pipefail
# The linux32 preset builds with g++ -m32, GoogleTest from its sources, and
# runs its programs under qemu-i386; clang and its run-time libraries
# (libFuzzer among them) build the fuzz targets.
packages=(g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev binutils
  g++-multilib googletest qemu-user clang-14 clang libclang-rt-14-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
