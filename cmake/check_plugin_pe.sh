#!/bin/sh
# check_plugin_pe.sh <objdump> <plug-in file>
#
# Fails unless the Windows plug-in file exports c4d_main alone and imports
# only from Windows system DLLs: no host library, and no C++, GCC or thread
# run-time DLL, which are linked in statically.
objdump="$1"
library="$2"
headers=$("$objdump" -p "$library") || exit 1
status=0
exports=$(echo "$headers" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^[[:space:]]*\[ *[0-9]*\] //p')
if [ "$exports" != c4d_main ]; then
  echo "$library exports:"
  echo "$exports"
  status=1
fi
foreign=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' |
  grep -v -i -x -E 'kernel32\.dll|msvcrt\.dll|api-ms-win-[a-z0-9-]+\.dll')
if [ -n "$foreign" ]; then
  echo "$library imports from DLLs outside the system:"
  echo "$foreign"
  status=1
fi
exit $status
