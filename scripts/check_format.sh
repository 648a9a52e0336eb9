#!/usr/bin/env bash
# Checks that C++ files match .clang-format: those changed since the given
# commit, or every tracked one without it. Lists each file that does not and
# fails; `clang-format-14 -i <file>` mends it.
#   scripts/check_format.sh [base]
# Another major version of clang-format lays out some code differently, so
# the check runs only with the one scripts/setup.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
required_major=14
formatter=clang-format-$required_major
command -v "$formatter" >/dev/null 2>&1 || formatter=clang-format
if ! command -v "$formatter" >/dev/null 2>&1; then
  echo "clang-format $required_major is missing: scripts/setup.sh installs it" >&2
  exit 1
fi
version=$("$formatter" --version)
major=$(sed -n 's/.*clang-format version \([0-9][0-9]*\)\..*/\1/p' <<<"$version")
if [ "$major" != "$required_major" ]; then
  echo "The format check needs clang-format $required_major; $formatter is: $version" >&2
  exit 1
fi
if [ $# -gt 0 ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=d "$1" -- '*.cpp' '*.h')
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
unformatted=()
for file in "${files[@]}"; do
  "$formatter" --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  printf 'Not formatted as .clang-format says:\n'
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "${#files[@]} files formatted as .clang-format says (clang-format $required_major)"
