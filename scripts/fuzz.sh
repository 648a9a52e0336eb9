#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz) and, for each, replays every kept
# input (corpus/ and regressions/) and then fuzzes it for the given seconds
# (default 60), as many at a time as there are cores, at most five (or
# FUZZ_JOBS). A find
# fails the run and is copied into fuzz/<target>/regressions/.
#   scripts/fuzz.sh [seconds] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(scene_file morph_storage name_expression pattern tag_lists); fi

# The longest input of each target: texts up to 64 KB, scenes up to 256 KB.
max_len() { case "$1" in scene_file) echo 262144 ;; *) echo 65536 ;; esac; }
# An input may take 5 seconds, the process 2 GB, one allocation 512 MB.
limits=(-timeout=5 -rss_limit_mb=2048 -malloc_limit_mb=512)

cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_target() {
  local target=$1 program=build-fuzz/fuzz/fuzz_$1 kept=fuzz/$1
  local inputs=("$kept/corpus")
  [ -d "$kept/regressions" ] && inputs+=("$kept/regressions")
  mkdir -p "$work/$target/new" "$work/$target/finds"
  if ! "$program" "${limits[@]}" -max_len="$(max_len "$target")" -runs=0 \
      -artifact_prefix="$work/$target/finds/" "${inputs[@]}" \
      >"$work/$target/replay.log" 2>&1; then
    echo "== $target: a kept input fails"; tail -n 40 "$work/$target/replay.log"; return 1
  fi
  if ! "$program" "${limits[@]}" -max_len="$(max_len "$target")" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$work/$target/finds/" "$work/$target/new" "${inputs[@]}" >"$work/$target/fuzz.log" 2>&1; then
    mkdir -p "$kept/regressions"
    cp "$work/$target/finds/"* "$kept/regressions/"
    echo "== $target: found $(ls "$work/$target/finds"), kept in $kept/regressions"
    tail -n 60 "$work/$target/fuzz.log"
    return 1
  fi
  echo "== $target: $(grep -E '^stat::number_of_executed_units' "$work/$target/fuzz.log" | awk '{print $2}') runs," \
    "$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$work/$target/fuzz.log" | tail -n 1), no find"
}

jobs=${FUZZ_JOBS:-$(nproc)}
[ "$jobs" -gt 5 ] && jobs=5
failed=0
running=0
for target in "${targets[@]}"; do
  run_target "$target" >"$work/$target.out" 2>&1 &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
for target in "${targets[@]}"; do cat "$work/$target.out"; done
failures=$(cat "$work"/*.out | grep -c "^== .*: \(a kept input fails\|found\)" || true)
passed=$(( ${#targets[@]} - failures ))
echo "fuzz: $passed passed, $failures failed"
exit "$failed"
