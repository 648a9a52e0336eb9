#!/bin/sh
# check_plugin_imports.sh <plug-in library> <host library>
#
# Fails unless the plug-in library imports nothing but C and C++ run-time
# symbols: no host library among its dependencies, no symbol the host library
# defines, and no C++ symbol beyond the run time's (versioned by it, or the
# allocation functions a sanitizer replaces).
library="$1"
host="$2"
status=0
# ldd cannot read a library of another architecture (the 32-bit build on a
# 64-bit machine); the library's own list of needed libraries then stands in.
dependencies=$(ldd "$library" 2>/dev/null) || dependencies=$(readelf -d "$library" | grep NEEDED)
if echo "$dependencies" | grep -i "$(basename "$host")"; then
  echo "$library depends on the host library"
  status=1
fi
imports=$(nm -D --undefined-only "$library" | awk '{print $NF}')
from_host=$(nm -D --defined-only "$host" | awk '{print $NF}' | grep -x -F -f - <<EOF2
$(echo "$imports" | sed 's/@.*//')
EOF2
)
foreign=$(echo "$imports" | grep '^_Z' | grep -v '@' | grep -v -E '^_Z(nw|na|dl|da)')
for symbols in "$from_host" "$foreign"; do
  if [ -n "$symbols" ]; then
    echo "$library imports symbols from outside the run time:"
    echo "$symbols" | c++filt
    status=1
  fi
done
exit $status
